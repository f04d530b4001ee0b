/*
 * A Modbus RTU slave for interoperability tests: it only wires Debian's libmodbus to a register map
 * seeded with known values, so the program's master is checked against an implementation it did not
 * write.
 *
 * Usage: mbslave <device> [baud] [--slave N] [--text TEXT | --text-hex HEX] [--reg ADDR=HEX]...
 * 8 data bits, no parity, 1 stop bit; slave address 1 unless --slave says otherwise.
 *
 * Seeded values: holding register i = 0x1000 + i, input register i = 0x2000 + i, coil i and discrete
 * input i are on when i % 3 == 0. --text puts the bytes of TEXT (or of the hex string), padded with
 * blanks to 16 bytes, into holding registers 0-7, high byte first. --reg puts the hex bytes into the
 * holding registers from ADDR on (an odd byte count is padded with a zero byte). Every request on
 * the line, for any slave address, is printed as "request <hex bytes>"; only those for this slave
 * (or broadcast) are answered. "ready" is printed once the port is open.
 */
#include <errno.h>
#include <modbus.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <unistd.h>

enum { MapSize = 256, TextBytes = 16 };

static int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/* Decodes hex digits (blanks allowed between bytes) into out; the byte count, or -1 on bad input. */
static int DecodeHex(const char* hex, uint8_t* out, int capacity)
{
    int n = 0;
    while (*hex) {
        if (*hex == ' ') {
            ++hex;
            continue;
        }
        const int hi = HexValue(hex[0]);
        const int lo = hex[1] ? HexValue(hex[1]) : -1;
        if (hi < 0 || lo < 0 || n >= capacity) return -1;
        out[n++] = (uint8_t)(hi * 16 + lo);
        hex += 2;
    }
    return n;
}

static void PutBytes(modbus_mapping_t* map, int address, const uint8_t* bytes, int count)
{
    for (int i = 0; i < count; i += 2) {
        const int reg = address + i / 2;
        if (reg < 0 || reg >= MapSize) return;
        const uint8_t lo = i + 1 < count ? bytes[i + 1] : 0;
        map->tab_registers[reg] = (uint16_t)(bytes[i] << 8 | lo);
    }
}

static uint16_t Crc16(const uint8_t* data, int count)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < count; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (uint16_t)((crc >> 1) ^ 0xA001) : (uint16_t)(crc >> 1);
    }
    return crc;
}

/* One frame: the bytes up to a pause of 10 ms (far above the 3.5 characters of the line, far below
 * any master's reply time-out). -1 when the line is gone. */
static int ReadFrame(int fd, uint8_t* buf, int capacity)
{
    int n = 0;
    for (;;) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        struct timeval pause = {0, 10000};
        const int ready = select(fd + 1, &set, NULL, NULL, n == 0 ? NULL : &pause);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (ready == 0) return n;
        uint8_t chunk[256];
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) {
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            return -1;
        }
        for (ssize_t i = 0; i < got && n < capacity; ++i)
            buf[n++] = chunk[i];
    }
}

static int Usage(const char* self)
{
    fprintf(stderr, "usage: %s <device> [baud] [--slave N] [--text TEXT | --text-hex HEX] [--reg ADDR=HEX]...\n",
            self);
    return 2;
}

int main(int argc, char** argv)
{
    if (argc < 2) return Usage(argv[0]);
    int baud = 115200;
    int slave = 1;
    int first = 2;
    if (argc > 2 && argv[2][0] != '-') {
        baud = atoi(argv[2]);
        first = 3;
    }
    modbus_mapping_t* map = modbus_mapping_new(MapSize, MapSize, MapSize, MapSize);
    if (!map) {
        fprintf(stderr, "mbslave: %s\n", modbus_strerror(errno));
        return 1;
    }
    for (int i = 0; i < MapSize; ++i) {
        map->tab_registers[i] = (uint16_t)(0x1000 + i);
        map->tab_input_registers[i] = (uint16_t)(0x2000 + i);
        map->tab_bits[i] = (uint8_t)(i % 3 == 0);
        map->tab_input_bits[i] = (uint8_t)(i % 3 == 0);
    }
    for (int i = first; i < argc; ++i) {
        const char* value = i + 1 < argc ? argv[i + 1] : NULL;
        if (!value) return Usage(argv[0]);
        if (strcmp(argv[i], "--slave") == 0) {
            slave = atoi(value);
            if (slave < 1 || slave > 247) return Usage(argv[0]);
        } else if (strcmp(argv[i], "--text") == 0 || strcmp(argv[i], "--text-hex") == 0) {
            uint8_t text[TextBytes];
            memset(text, ' ', sizeof text);
            if (argv[i][6] == '-') {
                if (DecodeHex(value, text, TextBytes) < 0) return Usage(argv[0]);
            } else {
                const size_t n = strlen(value);
                memcpy(text, value, n < TextBytes ? n : TextBytes);
            }
            PutBytes(map, 0, text, TextBytes);
        } else if (strcmp(argv[i], "--reg") == 0) {
            const char* eq = strchr(value, '=');
            uint8_t bytes[2 * MapSize];
            const int n = eq ? DecodeHex(eq + 1, bytes, (int)sizeof bytes) : -1;
            if (n < 0) return Usage(argv[0]);
            PutBytes(map, atoi(value), bytes, n);
        } else {
            return Usage(argv[0]);
        }
        ++i;
    }

    modbus_t* ctx = modbus_new_rtu(argv[1], baud, 'N', 8, 1);
    if (!ctx) {
        fprintf(stderr, "modbus_new_rtu: %s\n", modbus_strerror(errno));
        return 1;
    }
    modbus_set_slave(ctx, slave);
    if (modbus_connect(ctx) == -1) {
        fprintf(stderr, "mbslave: %s\n", modbus_strerror(errno));
        modbus_free(ctx);
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    /* Frames are read here, not by modbus_receive: libmodbus takes the frame after a request for
     * another address to be that slave's answer and drops it, so a scan (where nobody else answers)
     * would lose every second poll. */
    const int fd = modbus_get_socket(ctx);
    uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;) {
        const int rc = ReadFrame(fd, query, (int)sizeof query);
        if (rc < 0) break;
        /* A slave kept from running (a loaded machine) finds a request and its retry, or the next
         * request, in one read with no pause between them: each frame ends where its CRC first fits. */
        int start = 0;
        while (rc - start >= 4) {
            const uint8_t* frame = query + start;
            int len = 4;
            while (len <= rc - start && Crc16(frame, len - 2) != (uint16_t)(frame[len - 2] | frame[len - 1] << 8))
                ++len;
            if (len > rc - start) break;
            printf("request");
            for (int i = 0; i < len; ++i)
                printf(" %02X", frame[i]);
            printf("\n");
            fflush(stdout);
            if (frame[0] == slave || frame[0] == 0) modbus_reply(ctx, frame, len, map);
            start += len;
        }
    }
    modbus_mapping_free(map);
    modbus_close(ctx);
    modbus_free(ctx);
    return 0;
}
