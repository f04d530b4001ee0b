#!/usr/bin/env python3
"""Prints the BinData rows of the KV61-E5P and KV61-E58 model databases (DevMap/KV61/KV61_E5P.sql,
KV61_E58.sql): the stored alarm and event logs ("BinData\\LogFails", "BinData\\LogEvents") and the stored
oscillogram ("OscData\\Headers", "OscData\\Data_01"), in the layouts the log and oscillogram pages read.
Run it with the model's name after changing the values below and paste its output."""
import struct
import sys


def crc16(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return struct.pack('<H', crc)


def reply(function, record):
    """A log reply as stored: the function code, the length word, the record, the CRC."""
    body = bytes([function]) + struct.pack('>H', len(record)) + record
    return body + crc16(bytes([1]) + body)


def log_stream(record_size, replies):
    return struct.pack('<HH', len(replies), record_size) + b''.join(struct.pack('<H', len(r)) + r for r in replies)


WHEN = bytes([25, 3, 4, 5, 6, 7])  # 04.03.2025 05:06:07


def alarm_e5p():
    rec = bytes([68]) + struct.pack('>H', 1) + WHEN + bytes([89]) + bytes([1])
    rec += struct.pack('>8H', 0x0005, 0x0001, 400, 400, 400, 100, 5, 10) + bytes(6)
    rec += struct.pack('>H', 57) + bytes(14)
    rec += struct.pack('>hh', -90, 200) + struct.pack('>6H', 100, 10, 100, 1234, 50, 250) + bytes([0x0B, 0, 0])
    assert len(rec) == 68
    return rec


def alarm_e58():
    rec = bytes([38]) + struct.pack('>H', 1) + WHEN + bytes([89]) + bytes([1])
    rec += struct.pack('>12H', 0x0005, 0x0001, 400, 400, 400, 100, 10, 100, 10, 1234, 50, 250)
    rec += bytes([0x0B, 0, 0])
    assert len(rec) == 38
    return rec


def alarm_short():
    return bytes([15]) + struct.pack('>H', 2) + bytes([25, 3, 4, 6, 0, 0, 0]) + bytes([4]) + struct.pack('>HH', 1, 2)


def events():
    def event(number, minute, code, value, source):
        return bytes([16]) + struct.pack('>H', number) + bytes([25, 3, 4, 5, minute, 0, 0]) + struct.pack(
            '>HHH', code, value, source)
    return [event(1, 6, 256, 0x0258, 3), event(2, 7, 13, 0, 0), event(3, 8, 7, 0x0005, 0)]


def osc_header(model):
    when = WHEN + struct.pack('>H', 890)
    if model == 'E5P':
        return struct.pack('>BHHHHH', 0, 2, 100, 10, 100, 100) + when + bytes([1]) + struct.pack('>H', 40)
    return struct.pack('>BHHHH', 0, 2, 100, 10, 100) + when + struct.pack('>H', 1) + bytes([0])


def osc_record(model):
    if model == 'E5P':
        words = [5000, 0, 1000] + [0] * 16
        rec = struct.pack('>19h', *words)
        assert len(rec) == 38
        return rec + struct.pack('>HH', 0x0005, 0x0003) + bytes([0x00, 0x81, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09])
    rec = struct.pack('>9h', 5000, 0, 1000, 0, 0, 0, 0, 0, 0)
    return rec + struct.pack('>HH', 0x0005, 0x0003) + bytes([0x81, 0x09, 0x0F, 0x00])


def osc_stream(records):
    frames = b''
    for i, rec in enumerate(records):
        body = bytes([1, 0x14, 1, 1]) + struct.pack('>H', i) + rec
        frames += body + crc16(body)
    return struct.pack('<HHH', len(records), len(frames) // len(records), len(frames)) + frames


model = sys.argv[1] if len(sys.argv) > 1 else 'E5P'
alarm = alarm_e5p() if model == 'E5P' else alarm_e58()
header = osc_header(model)
rows = [('BinData', 'LogFails', log_stream(len(alarm), [reply(0x20, alarm), reply(0x20, alarm_short())])),
        ('BinData', 'LogEvents', log_stream(16, [reply(0x18, e) for e in events()])),
        ('OscData', 'Headers', struct.pack('<HH', 1, len(header)) + struct.pack('<H', len(header)) + header),
        ('OscData', 'Data_01', osc_stream([osc_record(model), osc_record(model)]))]
print('INSERT INTO BinData (Section, "Key", Value) VALUES')
print(',\n'.join("    ('%s', '%s', X'%s')" % (s, k, v.hex().upper()) for s, k, v in rows) + ';')
