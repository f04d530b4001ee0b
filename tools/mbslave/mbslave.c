/*
 * A Modbus RTU slave for interoperability tests: it only wires Debian's libmodbus to a register map
 * seeded with known values, so the program's master is checked against an implementation it did not
 * write. Usage: mbslave <device> [baud]. Slave address 1, 8 data bits, no parity, 1 stop bit.
 *
 * Seeded values: holding register i = 0x1000 + i, input register i = 0x2000 + i, coil i and discrete
 * input i are on when i % 3 == 0. Each request received is printed as "request <hex bytes>"; "ready"
 * is printed once the port is open.
 */
#include <errno.h>
#include <modbus.h>
#include <stdio.h>
#include <stdlib.h>

enum { MapSize = 256 };

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s <device> [baud]\n", argv[0]);
        return 2;
    }
    const int baud = argc > 2 ? atoi(argv[2]) : 115200;
    modbus_t* ctx = modbus_new_rtu(argv[1], baud, 'N', 8, 1);
    if (!ctx) {
        fprintf(stderr, "modbus_new_rtu: %s\n", modbus_strerror(errno));
        return 1;
    }
    modbus_set_slave(ctx, 1);
    modbus_mapping_t* map = modbus_mapping_new(MapSize, MapSize, MapSize, MapSize);
    if (!map || modbus_connect(ctx) == -1) {
        fprintf(stderr, "mbslave: %s\n", modbus_strerror(errno));
        modbus_free(ctx);
        return 1;
    }
    for (int i = 0; i < MapSize; ++i) {
        map->tab_registers[i] = (uint16_t)(0x1000 + i);
        map->tab_input_registers[i] = (uint16_t)(0x2000 + i);
        map->tab_bits[i] = (uint8_t)(i % 3 == 0);
        map->tab_input_bits[i] = (uint8_t)(i % 3 == 0);
    }
    printf("ready\n");
    fflush(stdout);

    uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    int failures = 0;
    for (;;) {
        const int rc = modbus_receive(ctx, query);
        if (rc > 0) {
            failures = 0;
            printf("request");
            for (int i = 0; i < rc; ++i)
                printf(" %02X", query[i]);
            printf("\n");
            fflush(stdout);
            modbus_reply(ctx, query, rc, map);
        } else if (rc == -1) {
            /* A bad frame is skipped; a line that keeps failing is gone. */
            if (errno == EIO || errno == EBADF || errno == ENXIO || ++failures > 1000)
                break;
        }
    }
    modbus_mapping_free(map);
    modbus_close(ctx);
    modbus_free(ctx);
    return 0;
}
