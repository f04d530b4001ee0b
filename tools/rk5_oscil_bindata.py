#!/usr/bin/env python3
"""Prints the BinData rows of the KV61-RK5 model database's stored oscillograms (DevMap/KV61/KV61_RK5.sql):
the header stream "OscData\\Headers" and the raw record streams "OscData\\Data_01", "OscData\\Data_02",
in the layouts the oscillogram page reads. With --vs5 the same rows of the KV61-VS5 (DevMap/KV61/KV61_VS5.sql:
23-byte headers, 60-byte records). Run it after changing the values below and paste its output."""
import struct
import sys


def crc16(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return struct.pack('<H', crc)


def header(number, records, ktt, ktt0, ktn, tbefore, when, ms, source, mode):
    y, mo, d, h, mi, s = when
    return (struct.pack('>BHHHHH', number, records, ktt, ktt0, ktn, tbefore) + bytes([y - 2000, mo, d, h, mi, s]) +
            struct.pack('>HHB', ms, source, mode))


def record(ia_m):
    words = [5000, 0, ia_m, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 5, 1, 1, 0, 0, 0]
    return struct.pack('>25h', *words)


def frame(oscil, index, rec):
    body = bytes([5, 0x14, 1, oscil]) + struct.pack('>H', index) + rec
    return body + crc16(body)


def stream(oscil, records):
    frames = b''.join(frame(oscil, i, r) for i, r in enumerate(records))
    return struct.pack('<HHH', len(records), 6 + len(records[0]) + 2, len(frames)) + frames


def vs5_header(number, records, ktt_vn, ktt_nn, ktt0, ktn, tbefore, when, ms, source):
    y, mo, d, h, mi, s = when
    return (struct.pack('>BHHHHHH', number, records, ktt_vn, ktt_nn, ktt0, ktn, tbefore) +
            bytes([y - 2000, mo, d, h, mi, s]) + struct.pack('>HH', ms, source))


def vs5_record(ch0_m):
    # Freq, twelve phasors (channel 0 only), DI, KL, Start, Work, Protection.
    words = [5000, 0, ch0_m] + [0] * 22 + [5, 1, 1, 0, 0]
    return struct.pack('>30h', *words)


if '--vs5' in sys.argv:
    headers = [vs5_header(0, 3, 4000, 2000, 1000, 10000, 200, (2024, 3, 5, 14, 7, 9), 120, 1),
               vs5_header(1, 1, 4000, 2000, 1000, 10000, 200, (2024, 3, 5, 14, 8, 0), 0, 2)]
    hdr = struct.pack('<HH', len(headers), 23) + b''.join(struct.pack('<H', len(h)) + h for h in headers)
    rows = [('Headers', hdr), ('Data_01', stream(1, [vs5_record(1000), vs5_record(1000), vs5_record(2000)])),
            ('Data_02', stream(2, [vs5_record(1000)]))]
    print('INSERT INTO BinData (Section, "Key", Value) VALUES')
    print(',\n'.join("    ('OscData', '%s', X'%s')" % (k, v.hex().upper()) for k, v in rows) + ';')
    sys.exit(0)

headers = [header(0, 3, 4000, 1000, 10000, 200, (2025, 3, 5, 14, 7, 9), 120, 1, 0x00),
           header(1, 1, 4000, 1000, 10000, 200, (2025, 3, 5, 14, 8, 0), 0, 2, 0x04)]
hdr = struct.pack('<HH', len(headers), 22) + b''.join(struct.pack('<H', len(h)) + h for h in headers)
rows = [('Headers', hdr), ('Data_01', stream(1, [record(1000), record(1000), record(2000)])),
        ('Data_02', stream(2, [record(1000)]))]
print('INSERT INTO BinData (Section, "Key", Value) VALUES')
print(',\n'.join("    ('OscData', '%s', X'%s')" % (k, v.hex().upper()) for k, v in rows) + ';')
