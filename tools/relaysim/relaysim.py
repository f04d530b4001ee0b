#!/usr/bin/python3
"""A protection-relay Modbus RTU slave for tests: standard functions from a model database's register
map, the maker's memory, command, analog-input, clock, log and oscillogram functions in the request
forms of each device family, and injected faults.

Python standard library and python3-serial only; nothing of the program is imported, so the program's
tests talk to something they did not write. See README.md for the scenario format and the layouts.
"""

import argparse
import json
import os
import random
import select
import signal
import sqlite3
import sys
import time


# ---------------------------------------------------------------------------------------------- CRC

def crc16(data):
    """CRC-16/MODBUS (reflected 0xA001, initial 0xFFFF)."""
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def with_crc(frame):
    crc = crc16(frame)
    return bytes(frame) + bytes((crc & 0xFF, crc >> 8))


def crc_self_check():
    """The two reference values every Modbus CRC must give; a wrong table would silently break tests."""
    if crc16(b"123456789") != 0x4B37:
        return False
    return with_crc(bytes.fromhex("01030000000A"))[-2:] == bytes((0xC5, 0xCD))


# ------------------------------------------------------------------------------------------ helpers

def parse_int(text):
    return int(str(text), 0)


def parse_hex(text):
    return bytes.fromhex("".join(ch for ch in str(text) if ch not in " ,$"))


def word(value):
    return bytes(((value >> 8) & 0xFF, value & 0xFF))


class ModbusError(Exception):
    """A request the slave refuses with an exception code."""

    def __init__(self, code):
        super().__init__(code)
        self.code = code


LAYOUT_DEFAULT = "default"
LAYOUT_KV61 = "kv61"

# The device families. Without one the relay answers every form it knew before families existed, with the
# layouts of the log readers and the `layouts` switch; with one it answers that family's forms alone.
FAMILIES = ("KV61RT", "KV61G", "KV61", "KV24", "KV610")
STANDARD = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0F, 0x10, 0x11, 0x14, 0x17}
MEMORY = {0x43, 0x44, 0x65, 0x66, 0x67}
FAMILY_FUNCTIONS = {
    None: STANDARD | MEMORY | {0x18, 0x20, 0x24, 0x41, 0x42, 0x45, 0x46, 0x68, 0x69},
    "KV61RT": STANDARD | MEMORY | {0x42, 0x45, 0x46, 0x68, 0x69},
    "KV61G": STANDARD | MEMORY | {0x42, 0x45, 0x46, 0x68, 0x69},
    "KV61": STANDARD | MEMORY | {0x18, 0x20, 0x64},
    "KV24": STANDARD | MEMORY | {0x20, 0x24, 0x41},
    "KV610": STANDARD | MEMORY | {0x42, 0x45, 0x46, 0x47, 0x68, 0x69},
}

# Where a reply carries its count (PDU offset, width): `--corrupt count` raises it by one.
COUNT_FIELDS = {0x01: (1, 1), 0x02: (1, 1), 0x03: (1, 1), 0x04: (1, 1), 0x11: (1, 1), 0x14: (1, 1),
                0x17: (1, 1), 0x43: (4, 1), 0x44: (4, 1), 0x65: (4, 1), 0x66: (4, 1)}


# --------------------------------------------------------------------------------------------- data

class RelayData:
    """Everything the relay answers from: registers, bits, byte memory, logs, oscillograms, AI blocks."""

    def __init__(self):
        self.registers = {}   # register address -> 16-bit value (holding and input share one space)
        self.bits = {}        # bit address -> 0/1 (coils and discrete inputs share one space)
        self.memory = {}      # 24-bit byte address -> byte
        self.module_memory = None  # the communication module's memory (0x43/0x65), when given apart
        self.server_id = b"RELAYSIM\xFF"
        self.files = {}       # (file, record) -> list of 16-bit values
        self.logs = {}        # function -> {"capacity": int, "records": [bytes]}
        self.oscillograms = {"capacity": 0, "descriptions": {}, "records": {}}
        self.blocks45 = []    # blocks of function 0x45
        self.ai_channels = {}  # channel -> {"blocks": [bytes], "prehistory": int}
        self.ai_coefficients = b""
        self.layouts = {}     # function -> layout name
        self.echo = set()     # functions answered with the request PDU unchanged
        self.replies = []     # (request-PDU prefix, reply PDU), the first match answers
        self.session = None   # the edit session of the maker's relays (EditSession), when configured
        self.family = None    # the device family the scenario names (--family overrides it)
        self.calibration = {"capacity": 0, "records": []}  # the KV61-Y7 calibration table (0x64)
        self.ai_journal = {"code": None, "records": []}     # the KV610 analog-input board journal (0x45)
        self.board_answer = b""  # the communication board's answer text to its confirmation query (0x68 33 00)

    # -- model database
    def load_db(self, path):
        con = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
        try:
            tables = {row[0] for row in con.execute("SELECT name FROM sqlite_master WHERE type='table'")}
            if {"AddressMap", "RegData", "RegDataInfo"} <= tables:
                self._load_registers(con)
            if "tblAdresMap" in tables:
                for _name, address, length, data in con.execute(
                        "SELECT Name, Adres, Length, EmulData FROM tblAdresMap"):
                    data = bytes(data or b"")
                    for i in range(max(0, int(length))):
                        self.memory[int(address) + i] = data[i] if i < len(data) else 0
        finally:
            con.close()

    def _load_registers(self, con):
        row = con.execute("SELECT ValueColumn FROM RegDataInfo WHERE InfoType = 'emul'").fetchone()
        column = row[0] if row else "EmulData"
        columns = [r[1] for r in con.execute("PRAGMA table_info(RegData)")]
        if column not in columns:
            raise ValueError("RegData has no column %s" % column)
        query = ('SELECT a.Address, a.FuncRead, a.FuncWrite, d."%s" FROM AddressMap a '
                 'JOIN RegData d ON d.RegName = a.Name ORDER BY a.rowid' % column)
        for address, func_read, func_write, data in con.execute(query):
            data = bytes(data or b"")
            if func_read in (1, 2) or func_write in (5, 15):
                for i, byte in enumerate(data or b"\0"):
                    self.bits[int(address) + i] = 1 if byte else 0
            elif func_read in (3, 4) or func_write in (6, 16):
                self.put_register_bytes(int(address), data)

    def put_register_bytes(self, address, data):
        if len(data) % 2:
            data = data + b"\0"
        for i in range(0, len(data), 2):
            self.registers[(address + i // 2) & 0xFFFF] = data[i] << 8 | data[i + 1]

    # -- scenario
    def load_scenario(self, path):
        with open(path, encoding="utf-8") as f:
            scenario = json.load(f)
        for address, hexdata in scenario.get("registers", {}).items():
            self.put_register_bytes(parse_int(address), parse_hex(hexdata))
        for address, value in scenario.get("bits", {}).items():
            self.bits[parse_int(address)] = 1 if value else 0
        for address, hexdata in scenario.get("memory", {}).items():
            for i, byte in enumerate(parse_hex(hexdata)):
                self.memory[parse_int(address) + i] = byte
        if "moduleMemory" in scenario:
            self.module_memory = {}
            for address, hexdata in scenario["moduleMemory"].items():
                for i, byte in enumerate(parse_hex(hexdata)):
                    self.module_memory[parse_int(address) + i] = byte
        if "server_id" in scenario:
            self.server_id = parse_hex(scenario["server_id"])
        for file_no, records in scenario.get("files", {}).items():
            for record_no, hexdata in records.items():
                data = parse_hex(hexdata)
                if len(data) % 2:
                    data += b"\0"
                self.files[(parse_int(file_no), parse_int(record_no))] = [
                    data[i] << 8 | data[i + 1] for i in range(0, len(data), 2)]
        for function, log in scenario.get("logs", {}).items():
            records = [parse_hex(r) for r in log.get("records", [])]
            self.logs[parse_int(function)] = {"capacity": int(log.get("capacity", len(records))),
                                              "records": records}
        osc = scenario.get("oscillograms")
        if osc:
            self.oscillograms = {
                "capacity": int(osc.get("capacity", len(osc.get("descriptions", {})))),
                "descriptions": {parse_int(k): parse_hex(v) for k, v in osc.get("descriptions", {}).items()},
                "records": {parse_int(k): [parse_hex(r) for r in v] for k, v in osc.get("records", {}).items()},
            }
        self.blocks45 = [parse_hex(b) for b in scenario.get("blocks45", [])]
        ai = scenario.get("ai", {})
        for channel, info in ai.get("channels", {}).items():
            self.ai_channels[parse_int(channel)] = {
                "blocks": [parse_hex(b) for b in info.get("blocks", [])],
                "prehistory": parse_int(info.get("prehistory", 0)),
            }
        if "coefficients" in ai:
            self.ai_coefficients = parse_hex(ai["coefficients"])
        self.echo = {parse_int(f) if isinstance(f, str) else int(f) for f in scenario.get("echo", [])}
        self.replies = [(parse_hex(prefix), parse_hex(reply))
                        for prefix, reply in scenario.get("replies", {}).items()]
        if "kv61rtSession" in scenario:
            self.session = EditSession(scenario["kv61rtSession"], self.memory)
        family = scenario.get("family")
        if family is not None and family not in FAMILIES:
            raise ValueError("unknown family %s" % family)
        self.family = family
        if "calibration" in scenario:
            records = [parse_hex(r) for r in scenario["calibration"].get("records", [])]
            self.calibration = {"capacity": int(scenario["calibration"].get("capacity", len(records))),
                                "records": records}
        if "aiJournal" in scenario:
            code = scenario["aiJournal"].get("code")
            self.ai_journal = {"code": None if code is None else parse_int(code) & 0xFFFF,
                               "records": [parse_hex(r) for r in scenario["aiJournal"].get("records", [])]}
        if "boardAnswer" in scenario:
            self.board_answer = scenario["boardAnswer"].encode("cp1251")
        for function, layout in scenario.get("layouts", {}).items():
            if layout not in (LAYOUT_DEFAULT, LAYOUT_KV61):
                raise ValueError("unknown layout %s" % layout)
            self.layouts[parse_int(function)] = layout

    def layout(self, function):
        return self.layouts.get(function, LAYOUT_DEFAULT)


# ------------------------------------------------------------------------------------- edit session

class EditSession:
    """The maker's relays take new settings only inside an edit session: a status byte, a start address
    that takes the password, a command address (1 completes, 2 cancels) and a timer word, all in the
    byte memory. Completing checks the settings CRCs and reports whether the guarded memory changed."""

    NO_SESSION = range(5, 11)

    def __init__(self, spec, memory):
        self.memory = memory
        self.status_address = parse_int(spec.get("statusAddress", 0x00E000))
        self.start_address = parse_int(spec.get("startAddress", 0x00E010))
        self.command_address = parse_int(spec.get("commandAddress", 0x00E020))
        self.timer_address = parse_int(spec.get("timerAddress", 0x00E002))
        self.password = parse_int(spec.get("password", 0))
        self.guarded = [(parse_int(a), parse_int(n)) for a, n in spec.get("guarded", [])]
        crc = spec.get("crc")
        self.crc = None if crc is None else {
            "ust": parse_int(crc["ust"]), "length": parse_int(crc["length"]),
            "offset": parse_int(crc.get("offset", 256)), "cluster": parse_int(crc["cluster"])}
        self.require_session = bool(spec.get("requireSession", False))
        self.complete_status = spec.get("completeStatus")
        if self.complete_status is not None:
            self.complete_status = parse_int(self.complete_status)
        # The status byte and the timer word are memory the relay serves; present whatever the databases hold.
        status = spec.get("status")
        if status is not None or self.status_address not in memory:
            memory[self.status_address] = parse_int(status if status is not None else 7) & 0xFF
        if "timer" in spec or self.timer_address not in memory:
            timer = parse_int(spec.get("timer", 0xFFFF))
            memory[self.timer_address], memory[self.timer_address + 1] = timer >> 8, timer & 0xFF
        self.snapshot = None

    @property
    def status(self):
        return self.memory[self.status_address]

    def set_status(self, value):
        self.memory[self.status_address] = value & 0xFF

    def is_open(self):
        return self.status in (0, 1)

    def guarded_bytes(self):
        return {a: self.memory.get(a, 0) for start, n in self.guarded for a in range(start, start + n)}

    def touches_guarded(self, address, count):
        return any(address < start + n and start < address + count for start, n in self.guarded)

    def crc_ok(self):
        """Both settings CRC words (little-endian) match their bytes: the word inside the settings covers
        the bytes before it, the separate CRC cluster the bytes after that word."""
        if self.crc is None:
            return True
        c = self.crc
        ust = bytes(self.memory.get(c["ust"] + i, 0) for i in range(c["length"]))
        off = c["offset"]
        stored0 = ust[off] | ust[off + 1] << 8
        stored1 = self.memory.get(c["cluster"], 0) | self.memory.get(c["cluster"] + 1, 0) << 8
        return crc16(ust[:off]) == stored0 and crc16(ust[off + 2:]) == stored1

    def write(self, address, data):
        """Handles a write the session owns; True when it did. Raises ModbusError(4) for a guarded write
        outside a session when the relay requires one."""
        if address == self.start_address and len(data) == 2:
            if self.status in self.NO_SESSION and int.from_bytes(data, "big") == self.password:
                self.snapshot = self.guarded_bytes()
                self.set_status(0)
            return True
        if address == self.command_address and len(data) == 1:
            if data[0] == 1 and self.is_open():
                self.set_status(self.completion_status())
                self.snapshot = None
            elif data[0] == 2 and self.is_open():
                self.memory.update(self.snapshot or {})
                self.snapshot = None
                self.set_status(5)
            return True
        if self.require_session and not self.is_open() and self.touches_guarded(address, len(data)):
            raise ModbusError(4)
        return False

    def completion_status(self):
        if self.complete_status is not None:
            return self.complete_status
        if not self.crc_ok():
            return 8
        return 6 if self.guarded_bytes() != (self.snapshot or {}) else 7


# ------------------------------------------------------------------------------------------ framing

def request_length(buf, family=None):
    """Length of the request frame that starts `buf`: > 0 known, -1 header incomplete, 0 ends by silence."""
    if len(buf) < 2:
        return -1
    function = buf[1]
    fixed = {1: 8, 2: 8, 3: 8, 4: 8, 5: 8, 6: 8, 0x11: 4, 0x20: 8, 0x24: 8, 0x41: 8, 0x42: 8,
             0x43: 8, 0x44: 8, 0x45: 8, 0x67: 8, 0x68: 6}
    if family == "KV61":
        fixed[0x17] = 8   # the tap-switching journal: four bytes after the function code
    if family == "KV610":
        fixed[0x45] = 9   # the analog-input journal: five bytes after the function code
    if function in fixed:
        return fixed[function]
    if function in (0x0F, 0x10, 0x47):
        return -1 if len(buf) < 7 else 9 + buf[6]
    if function == 0x17:
        return -1 if len(buf) < 11 else 13 + buf[10]
    if function in (0x65, 0x66):
        return -1 if len(buf) < 6 else 8 + buf[5]
    if function == 0x64:
        if len(buf) < 4:
            return -1
        return 24 if buf[2:4] == b"\x64\x46" else 8   # a calibration record write, else a read
    if function == 0x46:
        if len(buf) < 3:
            return -1
        return {1: 8, 4: 5}.get(buf[2], 0)
    # 0x14 and 0x18 carry either the standard body or the maker's four bytes; 0x69 an odd byte count.
    return 0


# ---------------------------------------------------------------------------------------- functions

class Relay:
    def __init__(self, data, slave, family=None):
        self.data = data
        self.slave = slave
        self.family = family
        self.functions = FAMILY_FUNCTIONS[family]
        self.count_at = None  # where the last normal reply carries its count (PDU offset, width)

    def answer(self, pdu):
        """The reply PDU for a request PDU; raises ModbusError for an exception reply."""
        function = pdu[0]
        self.count_at = COUNT_FIELDS.get(function)
        # Canned replies come before every other rule, then the functions echoed as they came.
        for prefix, reply in self.data.replies:
            if pdu[:len(prefix)] == prefix:
                return reply
        if function in self.data.echo:
            return bytes(pdu)
        handler = getattr(self, "f%02x" % function, None)
        if handler is None or function not in self.functions:
            raise ModbusError(1)
        try:
            return handler(pdu)
        except (IndexError, ValueError):
            raise ModbusError(3)

    def counted(self, reply, offset, width=1):
        """The reply, noting where it carries its count."""
        self.count_at = (offset, width)
        return reply

    def uncounted(self, reply):
        self.count_at = None
        return reply

    # -- standard functions
    def _read_bits(self, pdu):
        start, count = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big")
        if len(pdu) != 5 or not 1 <= count <= 2000:
            raise ModbusError(3)
        if any(a not in self.data.bits for a in range(start, start + count)):
            raise ModbusError(2)
        out = bytearray((count + 7) // 8)
        for i in range(count):
            if self.data.bits[start + i]:
                out[i // 8] |= 1 << (i % 8)
        return bytes((pdu[0], len(out))) + bytes(out)

    f01 = f02 = _read_bits

    def _read_registers(self, pdu):
        start, count = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big")
        if len(pdu) != 5 or not 1 <= count <= 125:
            raise ModbusError(3)
        return bytes((pdu[0], 2 * count)) + self._registers(start, count)

    f03 = f04 = _read_registers

    def _registers(self, start, count):
        if any(a not in self.data.registers for a in range(start, start + count)):
            raise ModbusError(2)
        return b"".join(word(self.data.registers[a]) for a in range(start, start + count))

    def f05(self, pdu):
        address, value = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big")
        if len(pdu) != 5 or value not in (0, 0xFF00):
            raise ModbusError(3)
        if address not in self.data.bits:
            raise ModbusError(2)
        self.data.bits[address] = 1 if value else 0
        return bytes(pdu)

    def f06(self, pdu):
        if len(pdu) != 5:
            raise ModbusError(3)
        address = int.from_bytes(pdu[1:3], "big")
        if address not in self.data.registers:
            raise ModbusError(2)
        self.data.registers[address] = int.from_bytes(pdu[3:5], "big")
        return bytes(pdu)

    def f0f(self, pdu):
        start, count, nbytes = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big"), pdu[5]
        if not 1 <= count <= 1968 or nbytes != (count + 7) // 8 or len(pdu) != 6 + nbytes:
            raise ModbusError(3)
        if any(a not in self.data.bits for a in range(start, start + count)):
            raise ModbusError(2)
        for i in range(count):
            self.data.bits[start + i] = (pdu[6 + i // 8] >> (i % 8)) & 1
        return bytes(pdu[:5])

    def f10(self, pdu):
        start, count, nbytes = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big"), pdu[5]
        if not 1 <= count <= 123 or nbytes != 2 * count or len(pdu) != 6 + nbytes:
            raise ModbusError(3)
        if any(a not in self.data.registers for a in range(start, start + count)):
            raise ModbusError(2)
        for i in range(count):
            self.data.registers[start + i] = int.from_bytes(pdu[6 + 2 * i:8 + 2 * i], "big")
        return bytes(pdu[:5])

    def f11(self, pdu):
        if len(pdu) != 1:
            raise ModbusError(3)
        return bytes((0x11, len(self.data.server_id))) + self.data.server_id

    def f17(self, pdu):
        if self.family == "KV61":
            return self._kv61_log(pdu)
        rstart, rcount = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big")
        wstart, wcount, nbytes = int.from_bytes(pdu[5:7], "big"), int.from_bytes(pdu[7:9], "big"), pdu[9]
        if (not 1 <= rcount <= 125 or not 1 <= wcount <= 121 or nbytes != 2 * wcount
                or len(pdu) != 10 + nbytes):
            raise ModbusError(3)
        if any(a not in self.data.registers for a in range(wstart, wstart + wcount)):
            raise ModbusError(2)
        self._registers(rstart, rcount)  # the read range is checked before anything is written
        for i in range(wcount):
            self.data.registers[wstart + i] = int.from_bytes(pdu[10 + 2 * i:12 + 2 * i], "big")
        values = self._registers(rstart, rcount)
        return bytes((0x17, 2 * rcount)) + values

    def f14(self, pdu):
        if len(pdu) == 5:
            if self.family not in (None, "KV61"):
                raise ModbusError(3)  # a file-record request has at least one 7-byte sub-request
            return self._maker_oscillogram(pdu)
        nbytes = pdu[1]
        if nbytes < 7 or nbytes > 0xF5 or nbytes % 7 or len(pdu) != 2 + nbytes:
            raise ModbusError(3)
        out = bytearray()
        for i in range(2, 2 + nbytes, 7):
            ref, file_no = pdu[i], int.from_bytes(pdu[i + 1:i + 3], "big")
            record, length = int.from_bytes(pdu[i + 3:i + 5], "big"), int.from_bytes(pdu[i + 5:i + 7], "big")
            if ref != 6:
                raise ModbusError(2)
            values = self.data.files.get((file_no, record))
            if values is None or length > len(values):
                raise ModbusError(2)
            body = b"".join(word(v) for v in values[:length])
            out += bytes((1 + len(body), 6)) + body
        if len(out) > 0xF5:
            raise ModbusError(3)
        return bytes((0x14, len(out))) + bytes(out)

    def f18(self, pdu):
        if len(pdu) != 5:  # the standard FIFO read: not served
            raise ModbusError(1)
        # A KV61 relay without a 0x18 log hands out its oscillograms on 0x18 as on 0x14, numbering the
        # records of a step from 1 (its readers shift by 0).
        if self.family == "KV61" and 0x18 not in self.data.logs and self.data.oscillograms["descriptions"]:
            return self._maker_oscillogram(pdu, 0)
        return self._kv61_log(pdu)

    # -- maker functions
    def _space(self, function):
        """The communication module's memory serves 0x43 and 0x65 when the scenario gives one."""
        if function in (0x43, 0x65) and self.data.module_memory is not None:
            return self.data.module_memory
        return self.data.memory

    def _memory(self, address, count, space=None):
        space = self.data.memory if space is None else space
        if any(a not in space for a in range(address, address + count)):
            raise ModbusError(2)
        return bytes(space[a] for a in range(address, address + count))

    def _read_memory(self, pdu):
        if len(pdu) != 5:
            raise ModbusError(3)
        address, count = int.from_bytes(pdu[1:4], "big"), pdu[4]
        return bytes(pdu[:5]) + self._memory(address, count, self._space(pdu[0]))

    f43 = f44 = _read_memory

    def _write_memory(self, pdu):
        address, count = int.from_bytes(pdu[1:4], "big"), pdu[4]
        if len(pdu) != 5 + count:
            raise ModbusError(3)
        space = self._space(pdu[0])
        if (space is self.data.memory and self.data.session is not None
                and self.data.session.write(address, bytes(pdu[5:]))):
            return bytes(pdu[:5])
        self._memory(address, count, space)
        for i in range(count):
            space[address + i] = pdu[5 + i]
        return bytes(pdu[:5])

    f65 = f66 = _write_memory

    def _echo4(self, pdu):
        if len(pdu) != 5:
            raise ModbusError(3)
        return bytes(pdu)

    f42 = _echo4

    def f67(self, pdu):
        # The maker's commands carry four bytes; the KV61RT platform's log erase a key and a two-byte code.
        sizes = (4, 5) if self.family in (None, "KV61RT", "KV61G") else (5,)
        if len(pdu) not in sizes:
            raise ModbusError(3)
        return bytes(pdu)

    def f68(self, pdu):
        if len(pdu) != 3:
            raise ModbusError(3)
        if self.family != "KV610":
            return bytes(pdu)  # a two-byte argument, echoed
        # The KV610 family's board commands: a marker and a command; the confirmation query (command 0)
        # answers the board's text, the other commands are echoed.
        if pdu[1] != 0x33:
            raise ModbusError(3)
        if pdu[2] != 0:
            return bytes(pdu)
        text = self.data.board_answer[:249]
        return self.counted(bytes((0x68, 0x33, 0, len(text))) + text, 3)

    def f45(self, pdu):
        if self.family == "KV610":
            return self._ai_journal(pdu)
        if len(pdu) != 5 or pdu[2] != 2:
            raise ModbusError(3)
        index = pdu[3]
        if index >= len(self.data.blocks45):
            raise ModbusError(2)
        block = self.data.blocks45[index]
        return self.counted(bytes((0x45, pdu[1], 2, len(block))) + block, 3)

    def _ai_journal(self, pdu):
        """The KV610 analog-input journal: 04, a two-byte code, then 05 FF for the count or the index of
        the first record; the reply repeats those five bytes, then the last index (FFFF: empty) or up to
        four 14-byte records."""
        if len(pdu) != 6 or pdu[1] != 4:
            raise ModbusError(3)
        journal = self.data.ai_journal
        if journal["code"] is not None and int.from_bytes(pdu[2:4], "big") != journal["code"]:
            raise ModbusError(3)
        records = journal["records"]
        head = bytes(pdu)
        if pdu[4:6] == b"\x05\xFF":
            return self.uncounted(head + word(len(records) - 1 if records else 0xFFFF))
        first = int.from_bytes(pdu[4:6], "big")
        if first >= len(records):
            raise ModbusError(2)
        return self.uncounted(head + b"".join(records[first:first + 4]))

    def f47(self, pdu):
        """The KV610 family's clock write: a register address, 00, the register count, the byte count
        and the bytes; written like 0x10 and answered with the address and the count."""
        return self.f10(pdu)

    def f64(self, pdu):
        """The KV61-Y7 calibration table: count, one record by its number, or a record written (marker
        64 46, the record's first word, then its eight words)."""
        table = self.data.calibration
        records = table["records"]
        if len(pdu) == 21 and pdu[1:3] == b"\x64\x46":
            record = bytes(pdu[5:])
            if record[:2] != pdu[3:5]:
                raise ModbusError(3)
            for i, old in enumerate(records):
                if old[:2] == record[:2]:
                    records[i] = record
                    break
            else:
                records.append(record)
            return bytes(pdu[:5])
        if len(pdu) != 5 or pdu[1:3] != b"\0\0":
            raise ModbusError(3)
        number = int.from_bytes(pdu[3:5], "big")
        if number == 0:
            return self.uncounted(b"\x64" + word(table["capacity"]) + word(len(records)))
        if number > len(records):
            raise ModbusError(2)
        record = records[number - 1]
        return self.counted(b"\x64" + word(len(record)) + record, 1, 2)

    def f46(self, pdu):
        sub = pdu[1]
        if sub == 4 and len(pdu) == 2:
            return bytes((0x46, 4, 0)) + self.data.ai_coefficients
        if sub != 1 or len(pdu) != 5:
            raise ModbusError(3)
        channel, block_no = pdu[2], int.from_bytes(pdu[3:5], "big")
        info = self.data.ai_channels.get(channel)
        if info is None or block_no >= len(info["blocks"]):
            raise ModbusError(2)
        return (bytes((0x46, 1, 0, channel)) + word(block_no) + info["blocks"][block_no]
                + word(info["prehistory"]))

    def f69(self, pdu):
        if len(pdu) < 5 or pdu[3] != 0:
            raise ModbusError(3)
        address, words = pdu[1] | pdu[2] << 8, pdu[4]
        data = bytes(pdu[5:])
        if words == 0 or (len(data) + 1) // 2 != words:
            raise ModbusError(3)
        self.data.put_register_bytes(address, data)
        return bytes(pdu[:5])

    # -- logs and oscillograms
    def f20(self, pdu):
        if self.family in ("KV61", "KV24"):
            return self._kv61_log(pdu)
        return self._log(pdu)

    def f24(self, pdu):
        if self.family == "KV24":
            return self._kv24_load_log(pdu)
        return self._log(pdu)

    def _counts(self, function, capacity, stored):
        return self.uncounted(bytes((function,)) + word(capacity) + word(stored))

    def _log(self, pdu):
        """The log readers' layouts (or, switched by `layouts`, the KV61 family's)."""
        if len(pdu) != 5:
            raise ModbusError(3)
        log = self.data.logs.get(pdu[0], {"capacity": 0, "records": []})
        records = log["records"]
        if pdu[1:] == b"\0\0\0\0":
            return self._counts(pdu[0], log["capacity"], len(records))
        if self.data.layout(pdu[0]) == LAYOUT_KV61:
            return self._kv61_log(pdu)
        first, count = pdu[2], pdu[4]
        if pdu[1] or pdu[3] or first < 1:
            raise ModbusError(3)
        chosen = records[first - 1:first - 1 + count]
        if not chosen:
            raise ModbusError(2)
        return self.uncounted(bytes((pdu[0],)) + b"".join(chosen))

    def _kv61_log(self, pdu):
        """The KV61 family's logs (0x17, 0x18, 0x20; the KV24 alarm and event logs): 00 00 00 00 asks the
        counts, 00 a 00 n records a … a+n−1. The reply's word L counts the record bytes that follow, each
        record starting with its own size byte; a request running past the stored records is filled with
        empty records (zeros) as long as the longest stored one."""
        if len(pdu) != 5:
            raise ModbusError(3)
        function = pdu[0]
        log = self.data.logs.get(function, {"capacity": 0, "records": []})
        records = log["records"]
        if pdu[1:] == b"\0\0\0\0":
            return self._counts(function, log["capacity"], len(records))
        first, count = pdu[2], pdu[4]
        if pdu[1] or pdu[3] or first < 1 or count < 1:
            raise ModbusError(3)
        if first > len(records):
            raise ModbusError(2)
        chosen = records[first - 1:first - 1 + count]
        slot = max(len(r) for r in records)
        body = b"".join(chosen) + bytes(slot * (count - len(chosen)))
        if 3 + len(body) > 253:
            raise ModbusError(3)
        return self.counted(bytes((function,)) + word(len(body)) + body, 1, 2)

    def _kv24_load_log(self, pdu):
        """The KV24 load log (0x24): counts as above; 00 a 00 01 answers one zero byte, then record a, whose
        size byte completes the length word the family's reader takes from reply bytes 2-3."""
        if len(pdu) != 5:
            raise ModbusError(3)
        log = self.data.logs.get(0x24, {"capacity": 0, "records": []})
        records = log["records"]
        if pdu[1:] == b"\0\0\0\0":
            return self._counts(0x24, log["capacity"], len(records))
        first = pdu[2]
        if pdu[1] or pdu[3] or pdu[4] != 1 or first < 1:
            raise ModbusError(3)
        if first > len(records):
            raise ModbusError(2)
        return self.uncounted(b"\x24\0" + records[first - 1])

    def f41(self, pdu):
        if len(pdu) != 5:
            raise ModbusError(3)
        osc = self.data.oscillograms
        if pdu[1:] == b"\0\0\0\0":
            return self._counts(0x41, osc["capacity"], len(osc["descriptions"]))
        count, number, first = pdu[1], pdu[2], int.from_bytes(pdu[3:5], "big")
        if count == 0:
            if first or number not in osc["descriptions"]:
                raise ModbusError(2)
            return self.uncounted(b"\x41" + osc["descriptions"][number])
        shift = 1 if self.family is None and self.data.layout(0x41) == LAYOUT_KV61 else 0
        return self._samples(0x41, count, number, first, shift)

    def _samples(self, function, count, number, first, shift):
        """Records first … first+count−1 of oscillogram `number` (as far as stored): how many were sent,
        the number, the first record's number − shift, the records."""
        records = self.data.oscillograms["records"].get(number)
        if records is None or first < 1 or first > len(records):
            raise ModbusError(2)
        chosen = records[first - 1:first - 1 + count]
        reply = bytes((function, len(chosen), number)) + word(first - shift) + b"".join(chosen)
        if len(reply) > 253:
            raise ModbusError(3)
        return self.counted(reply, 1)

    def _maker_oscillogram(self, pdu, shift=1):
        """The KV61 family's oscillograms over 0x14 (or 0x18) with four bytes: 00 00 00 00 the counts,
        00 n 00 00 header n (a byte count, then the header), k o rh rl k records of oscillogram o from
        record r (its number − shift in the reply: on 0x14 the records are counted from 0 there)."""
        function = pdu[0]
        osc = self.data.oscillograms
        if pdu[1:] == b"\0\0\0\0":
            return self._counts(function, osc["capacity"], len(osc["descriptions"]))
        if pdu[1] == 0:
            if pdu[3] or pdu[4]:
                raise ModbusError(3)
            header = osc["descriptions"].get(pdu[2])
            if header is None:
                raise ModbusError(2)
            if len(header) > 250:
                raise ModbusError(3)
            return self.counted(bytes((function, len(header))) + header, 1)
        return self._samples(function, pdu[1], pdu[2], int.from_bytes(pdu[3:5], "big"), shift)


# ------------------------------------------------------------------------------------------- faults

class Fault:
    """One fault kind: on a share of replies (drawn from the seeded generator) or at request numbers."""

    def __init__(self, spec, value_name):
        head, _, share = spec.partition(":")
        self.value = head
        self.share = float(share) if share else 1.0
        self.value_name = value_name


def parse_fault(spec, kind):
    if spec is None:
        return None
    fault = Fault(spec, kind)
    if kind == "delay":
        fault.value = int(fault.value)
    elif kind == "exception":
        fault.value = parse_int(fault.value)
    elif kind == "corrupt" and fault.value not in ("crc", "count", "short"):
        raise ValueError("corrupt kind must be crc, count or short")
    return fault


def corrupt_count(frame, count_at):
    """The count (or echoed count) one above the data present, CRC valid; without a count, one byte less."""
    body = bytearray(frame[:-2])
    if count_at is None:
        body = body[:-1]
    else:
        offset, width = count_at
        at = 1 + offset  # the slave address comes first
        value = (int.from_bytes(body[at:at + width], "big") + 1) % (1 << (8 * width))
        body[at:at + width] = value.to_bytes(width, "big")
    return with_crc(bytes(body))


def apply_corruption(frame, kind, count_at=None):
    if kind == "crc":
        return frame[:-1] + bytes((frame[-1] ^ 0xFF,))
    if kind == "count":
        return corrupt_count(frame, count_at)
    body = frame[:-2]  # short: one data byte removed
    if len(body) > 3:
        body = body[:-1]
    return with_crc(body)


# ---------------------------------------------------------------------------------------------- sim

class Simulator:
    def __init__(self, args, data):
        self.args = args
        self.family = args.family or data.family
        self.relay = Relay(data, args.slave, self.family)
        self.random = random.Random(args.seed)
        self.request_number = 0
        self.fault_at = set(parse_int(n) for n in args.fault_at.split(",")) if args.fault_at else None
        self.fault_functions = (set(parse_int(f) for f in args.fault_functions.split(","))
                                if args.fault_functions else None)
        self.faults = [(kind, parse_fault(getattr(args, kind), kind))
                       for kind in ("drop", "delay", "corrupt", "exception")]
        self.log = open(args.log, "a", encoding="utf-8", buffering=1) if args.log else None

    def close(self):
        if self.log:
            self.log.close()
            self.log = None

    def write_log(self, line):
        if self.log:
            self.log.write("%.3f %s\n" % (time.time(), line))

    def chosen_faults(self, function):
        """The faults that hit this request, in a fixed order (one random draw per fault kind)."""
        hit = []
        # Only the requests the faults apply to draw: which of them are hit then does not depend on how
        # many other requests (a window's background reads) came between.
        if self.fault_functions is not None and function not in self.fault_functions:
            return hit
        for kind, fault in self.faults:
            if fault is None:
                continue
            draw = self.random.random()
            if self.fault_at is not None:
                if self.request_number in self.fault_at:
                    hit.append((kind, fault))
            elif draw < fault.share:
                hit.append((kind, fault))
        return hit

    def handle(self, frame):
        """The bytes to send back for one received frame (None: no reply) and the log's fault text."""
        if len(frame) < 4 or crc16(frame[:-2]) != int.from_bytes(frame[-2:], "little"):
            self.write_log("ignored %s (bad CRC)" % frame.hex(" "))
            return None, 0
        address = frame[0]
        if address not in (0, self.relay.slave):
            self.write_log("ignored %s (address %d)" % (frame.hex(" "), address))
            return None, 0
        self.request_number += 1
        pdu = frame[1:-2]
        faults = self.chosen_faults(pdu[0])
        names = ",".join("%s=%s" % (k, f.value) for k, f in faults) or "none"
        try:
            reply_pdu = self.relay.answer(pdu)
            count_at = self.relay.count_at
        except ModbusError as e:
            reply_pdu = bytes((pdu[0] | 0x80, e.code))
            count_at = None
        for kind, fault in faults:
            if kind == "exception":
                reply_pdu = bytes((pdu[0] | 0x80, fault.value))
                count_at = None
        reply = with_crc(bytes((address,)) + reply_pdu)
        delay = 0
        for kind, fault in faults:
            if kind == "drop":
                reply = None
            elif kind == "delay":
                delay = fault.value
            elif kind == "corrupt" and reply is not None:
                reply = apply_corruption(reply, fault.value, count_at)
        if address == 0:
            reply = None
        self.write_log("request %d %s fault %s reply %s" % (
            self.request_number, frame.hex(" "), names, reply.hex(" ") if reply else "none"))
        return reply, delay


def split_frames(buf, family=None):
    """Whole requests at the front of `buf` whose length is known; returns (frames, rest)."""
    frames = []
    while True:
        length = request_length(buf, family)
        if length <= 0 or len(buf) < length:
            return frames, buf
        frames.append(bytes(buf[:length]))
        buf = buf[length:]


def serve(sim, port, gap_ms):
    import serial  # python3-serial; imported here so the unit tests need only the standard library

    line = serial.Serial(port, sim.args.baud, timeout=0)
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(True))
    signal.signal(signal.SIGINT, lambda *_: stop.append(True))
    print("READY", flush=True)
    buf = b""
    fd = line.fileno()
    while not stop:
        try:
            ready, _, _ = select.select([fd], [], [], gap_ms / 1000.0 if buf else 0.2)
        except InterruptedError:
            continue
        if ready:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                chunk = b""
            if not chunk:
                time.sleep(0.05)  # the other side of the pty is gone; wait for SIGTERM
                continue
            buf += chunk
            frames, buf = split_frames(buf, sim.family)
        elif buf:
            frames, buf = [buf], b""  # silence ends a frame of unknown length
        else:
            frames = []
        for frame in frames:
            reply, delay = sim.handle(frame)
            if reply is None:
                continue
            if delay:
                time.sleep(delay / 1000.0)
            time.sleep(gap_ms / 1000.0 / 2)
            line.write(reply)
            line.flush()
    line.close()
    sim.close()


def make_parser():
    p = argparse.ArgumentParser(description="Protection-relay Modbus RTU simulator for tests")
    p.add_argument("--port", required=True, help="serial device (one end of a socat pty pair)")
    p.add_argument("--baud", type=int, default=115200)
    p.add_argument("--slave", type=int, default=1)
    p.add_argument("--db", action="append", default=[],
                   help="model database (AddressMap, RegData, RegDataInfo, tblAdresMap); may be given more "
                        "than once, later ones adding to and overriding earlier ones")
    p.add_argument("--scenario", help="JSON file that overrides and adds data")
    p.add_argument("--family", choices=FAMILIES,
                   help="answer this device family's request forms alone (default: the scenario's family, "
                        "else every form the simulator knows, with the log readers' layouts)")
    p.add_argument("--log", help="file that gets one line per request")
    p.add_argument("--gap-ms", type=float, default=5.0, help="silence that ends a frame of unknown length")
    p.add_argument("--drop", nargs="?", const="1", help="answer nothing [:P]")
    p.add_argument("--delay", help="MS[:P] wait before the reply")
    p.add_argument("--corrupt", help="crc|count|short[:P]")
    p.add_argument("--exception", help="CODE[:P] answer with this exception")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--fault-at", help="request numbers (from 1) that get the faults, comma-separated")
    p.add_argument("--fault-functions", help="function codes the faults apply to, comma-separated")
    return p


def normalise_drop(args):
    # --drop carries only its share: give it the value field the other faults have.
    if args.drop is not None:
        args.drop = "1:" + args.drop


def expand_colon_options(argv):
    """Accepts "--drop:0.5" and "--corrupt:count:1.0" besides the space-separated forms."""
    out = []
    for arg in argv:
        for name in ("--drop", "--delay", "--corrupt", "--exception"):
            if arg.startswith(name + ":"):
                out += [name, arg[len(name) + 1:]]
                break
        else:
            out.append(arg)
    return out


def main(argv=None):
    if not crc_self_check():
        print("CRC-16/MODBUS self-check failed", file=sys.stderr)
        return 2
    args = make_parser().parse_args(expand_colon_options(sys.argv[1:] if argv is None else argv))
    normalise_drop(args)
    data = RelayData()
    try:
        for path in args.db:
            data.load_db(path)
        if args.scenario:
            data.load_scenario(args.scenario)
        sim = Simulator(args, data)
    except (OSError, ValueError, sqlite3.Error, json.JSONDecodeError) as e:
        print("relaysim: %s" % e, file=sys.stderr)
        return 1
    serve(sim, args.port, args.gap_ms)
    return 0


if __name__ == "__main__":
    sys.exit(main())
