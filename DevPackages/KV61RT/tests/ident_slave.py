#!/usr/bin/python3
"""An independent Modbus RTU slave that answers only the identification request (function 17).

Debian's pymodbus serves it: the slave context carries the identification data, and pymodbus appends the
run status byte FF to its reply. Prints "ready" once the port is open, so a test can wait for it.
"""

import argparse
import asyncio
import sys

from pymodbus.datastore import ModbusServerContext, ModbusSlaveContext
from pymodbus.server import StartAsyncSerialServer
from pymodbus.transaction import ModbusRtuFramer


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--port", required=True)
    p.add_argument("--baud", type=int, default=115200)
    p.add_argument("--slave", type=int, default=1)
    p.add_argument("--ident", required=True, help="identification text, sent as Latin-1 bytes")
    args = p.parse_args()

    # The identification reply reads reportSlaveIdData from the slave's context.
    slave = ModbusSlaveContext()
    slave.reportSlaveIdData = args.ident.encode("latin-1")
    context = ModbusServerContext(slaves={args.slave: slave}, single=False)

    async def run():
        server = await StartAsyncSerialServer(context=context, framer=ModbusRtuFramer, port=args.port,
                                              baudrate=args.baud, defer_start=True)
        await server.start()
        print("ready", flush=True)
        await server.serve_forever()

    asyncio.run(run())
    return 0


if __name__ == "__main__":
    sys.exit(main())
