"""The simulator's own checks: CRC, each function's reply bytes, each fault, and one run over a pty."""

import json
import os
import select
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import relaysim  # noqa: E402

SCENARIO = {
    "registers": {"200": "1234 5678"},
    "memory": {"0x010000": "00 01 02 03 04 05 06 07"},
    "server_id": "4B56 FF",
    "files": {"4": {"1": "0001 0002 0003"}},
    "logs": {"0x20": {"capacity": 100, "records": ["A1A2", "B1B2", "C1C2"]},
             "0x18": {"capacity": 50, "records": ["D1D2D3"]}},
    "oscillograms": {"capacity": 8, "descriptions": {"2": "0102030405"},
                     "records": {"2": ["1111", "2222", "3333"]}},
    "blocks45": ["AA", "BBCC"],
    "ai": {"channels": {"3": {"blocks": ["0102", "0304"], "prehistory": "0xFFFF"}},
           "coefficients": "C0C1C2"},
}


def make_db(path):
    con = sqlite3.connect(path)
    con.executescript("""
        CREATE TABLE AddressMap (Name TEXT, Address INTEGER, ChanelIndex INTEGER, FuncRead INTEGER,
                                 FuncWrite INTEGER, Size INTEGER, Count INTEGER);
        CREATE TABLE RegData (RegName TEXT PRIMARY KEY, EmulData BLOB, Emul INTEGER);
        CREATE TABLE RegDataInfo (InfoType TEXT, ValueColumn TEXT, StatusColumn TEXT);
        CREATE TABLE tblAdresMap (Name TEXT, Adres INTEGER, Length INTEGER, EmulData BLOB);
        INSERT INTO RegDataInfo VALUES ('emul', 'EmulData', 'Emul');
        INSERT INTO AddressMap VALUES ('NAME', 0, -1, 3, 16, 2, 2);
        INSERT INTO AddressMap VALUES ('ODD', 8, -1, 3, 16, 1, 1);
        INSERT INTO AddressMap VALUES ('DI1', 0, -1, 1, 5, 1, 1);
        INSERT INTO AddressMap VALUES ('DI2', 1, -1, 1, 5, 1, 1);
        INSERT INTO RegData VALUES ('NAME', X'41424344', 1);
        INSERT INTO RegData VALUES ('ODD', X'05', 1);
        INSERT INTO RegData VALUES ('DI1', X'01', 1);
        INSERT INTO RegData VALUES ('DI2', X'00', 1);
        INSERT INTO tblAdresMap VALUES ('C1', 4096, 6, X'0A0B0C');
    """)
    con.commit()
    con.close()


def frame(hexpdu, slave=1):
    return relaysim.with_crc(bytes((slave,)) + bytes.fromhex(hexpdu))


class Fixture(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.db = os.path.join(self.dir.name, "model.db")
        make_db(self.db)
        self.scenario = os.path.join(self.dir.name, "scenario.json")
        with open(self.scenario, "w") as f:
            json.dump(SCENARIO, f)

        self.sims = []

    def tearDown(self):
        for sim in self.sims:
            sim.close()
        self.dir.cleanup()

    def sim(self, *extra):
        argv = ["--port", "none", "--db", self.db, "--scenario", self.scenario,
                "--log", os.path.join(self.dir.name, "log.txt")] + list(extra)
        args = relaysim.make_parser().parse_args(relaysim.expand_colon_options(argv))
        relaysim.normalise_drop(args)
        data = relaysim.RelayData()
        for path in args.db:
            data.load_db(path)
        data.load_scenario(args.scenario)
        self.sims.append(relaysim.Simulator(args, data))
        return self.sims[-1]

    def reply_pdu(self, sim, hexpdu):
        reply, _ = sim.handle(frame(hexpdu))
        self.assertIsNotNone(reply)
        self.assertEqual(relaysim.crc16(reply[:-2]), int.from_bytes(reply[-2:], "little"))
        return reply[1:-2].hex(" ").upper()

    def log_lines(self):
        with open(os.path.join(self.dir.name, "log.txt")) as f:
            return f.read().splitlines()


class SeveralDatabasesTest(Fixture):
    def test_memory_of_every_database(self):
        other = os.path.join(self.dir.name, "global.db")
        con = sqlite3.connect(other)
        con.executescript("""
            CREATE TABLE tblAdresMap (Name TEXT, Adres INTEGER, Length INTEGER, EmulData BLOB);
            INSERT INTO tblAdresMap VALUES ('G1', 61440, 4, X'3039');
        """)
        con.commit()
        con.close()
        sim = self.sim("--db", other)
        self.assertEqual(self.reply_pdu(sim, "44 00 10 00 03"), "44 00 10 00 03 0A 0B 0C")
        self.assertEqual(self.reply_pdu(sim, "44 00 F0 00 04"), "44 00 F0 00 04 30 39 00 00")
        self.assertEqual(self.reply_pdu(sim, "03 00 00 00 02"), "03 04 41 42 43 44")


class CrcTest(unittest.TestCase):
    def test_reference_values(self):
        self.assertEqual(relaysim.crc16(b"123456789"), 0x4B37)
        self.assertEqual(relaysim.with_crc(bytes.fromhex("01030000000A"))[-2:], bytes.fromhex("C5CD"))
        self.assertTrue(relaysim.crc_self_check())

    def test_wrong_crc_ends_with_code_2(self):
        saved = relaysim.crc16
        relaysim.crc16 = lambda data: 0
        try:
            self.assertEqual(relaysim.main(["--port", "/nonexistent"]), 2)
        finally:
            relaysim.crc16 = saved


class FunctionTest(Fixture):
    CASES = [
        # standard functions over the model database and the scenario
        ("03 00 00 00 02", "03 04 41 42 43 44"),
        ("04 00 08 00 01", "04 02 05 00"),
        ("03 00 C8 00 02", "03 04 12 34 56 78"),
        ("03 00 02 00 01", "83 02"),            # no register there
        ("03 00 00 00 00", "83 03"),            # quantity 0
        ("01 00 00 00 02", "01 01 01"),
        ("02 00 00 00 03", "82 02"),
        ("05 00 01 FF 00", "05 00 01 FF 00"),
        ("06 00 08 12 34", "06 00 08 12 34"),
        ("10 00 00 00 01 02 AB CD", "10 00 00 00 01"),
        ("10 00 00 00 02 02 AB CD", "90 03"),   # byte count does not fit the quantity
        ("0F 00 00 00 02 01 03", "0F 00 00 00 02"),
        ("11", "11 03 4B 56 FF"),
        ("17 00 00 00 01 00 08 00 01 02 00 07", "17 02 AB CD"),  # after the 0x10 write above,
        ("14 07 06 00 04 00 01 00 02", "14 06 05 06 00 01 00 02"),
        ("18 00 01", "98 01"),                  # the standard FIFO read is not served
        ("7F 00", "FF 01"),
        # the maker's memory, commands and blocks
        ("44 01 00 00 04", "44 01 00 00 04 00 01 02 03"),
        ("43 00 10 00 06", "43 00 10 00 06 0A 0B 0C 00 00 00"),
        ("44 00 10 04 04", "C4 02"),            # past the cluster
        ("66 01 00 02 02 EE FF", "66 01 00 02 02"),
        ("67 02 FE FF 00", "67 02 FE FF 00"),
        ("42 01 02 03 04", "42 01 02 03 04"),
        ("68 12 34", "68 12 34"),
        ("45 03 02 01 01", "45 03 02 02 BB CC"),
        ("46 01 03 00 01", "46 01 00 03 00 01 03 04 FF FF"),
        ("46 01 04 00 00", "C6 02"),
        ("46 04", "46 04 00 C0 C1 C2"),
        ("69 F0 01 00 02 01 02 03", "69 F0 01 00 02"),
        # logs and oscillograms, default layouts
        ("20 00 00 00 00", "20 00 64 00 03"),
        ("20 00 02 00 05", "20 B1 B2 C1 C2"),
        ("24 00 00 00 00", "24 00 00 00 00"),
        ("41 00 00 00 00", "41 00 08 00 01"),
        ("41 00 02 00 00", "41 01 02 03 04 05"),
        ("41 02 02 00 02", "41 02 02 00 02 22 22 33 33"),
        # 0x14 and 0x18 with the maker's four bytes
        ("18 00 00 00 00", "18 00 32 00 01"),
        ("18 00 01 00 01", "18 00 03 D1 D2 D3"),
        ("14 00 00 00 00", "14 00 08 00 01"),
        ("14 00 02 00 00", "14 05 01 02 03 04 05"),
        ("14 02 02 00 02", "14 02 02 00 01 22 22 33 33"),
    ]

    def test_replies(self):
        sim = self.sim()
        for request, expected in self.CASES:
            with self.subTest(request=request):
                self.assertEqual(self.reply_pdu(sim, request), expected)

    def test_writes_are_kept(self):
        sim = self.sim()
        self.reply_pdu(sim, "66 01 00 02 02 EE FF")
        self.assertEqual(self.reply_pdu(sim, "44 01 00 01 03"), "44 01 00 01 03 01 EE FF")
        self.reply_pdu(sim, "69 F0 01 00 01 7A")
        self.assertEqual(sim.relay.data.registers[0x1F0], 0x7A00)

    def test_module_memory_apart(self):
        # With a module memory, 0x43/0x65 use it alone; 0x44/0x66 keep the relay's memory.
        SCENARIO["moduleMemory"] = {"0x010000": "A0 A1 A2 A3"}
        try:
            with open(self.scenario, "w") as f:
                json.dump(SCENARIO, f)
            sim = self.sim()
        finally:
            del SCENARIO["moduleMemory"]
        self.assertEqual(self.reply_pdu(sim, "43 01 00 00 04"), "43 01 00 00 04 A0 A1 A2 A3")
        self.assertEqual(self.reply_pdu(sim, "44 01 00 00 04"), "44 01 00 00 04 00 01 02 03")
        self.assertEqual(self.reply_pdu(sim, "65 01 00 01 02 EE FF"), "65 01 00 01 02")
        self.assertEqual(self.reply_pdu(sim, "43 01 00 00 04"), "43 01 00 00 04 A0 EE FF A3")
        self.assertEqual(self.reply_pdu(sim, "44 01 00 00 04"), "44 01 00 00 04 00 01 02 03")
        self.assertEqual(self.reply_pdu(sim, "43 00 10 00 01"), "C3 02")  # not in the module's memory

    def test_echo_and_canned_replies(self):
        # A canned reply wins over the echo and over the function's own rule; the first match answers.
        SCENARIO["echo"] = [106, "0x42"]
        SCENARIO["replies"] = {"6A 01 20": "6A 01 20 00 83", "6A 01": "6A 01 00 00 81",
                               "44 00 60 10": "44 00 60 10 07 08"}
        try:
            with open(self.scenario, "w") as f:
                json.dump(SCENARIO, f)
            sim = self.sim()
        finally:
            del SCENARIO["echo"]
            del SCENARIO["replies"]
        cases = [("6A 02 03 01 00", "6A 02 03 01 00"), ("42 00 00 00 00", "42 00 00 00 00"),
                 ("6A 01 20 01 00", "6A 01 20 00 83"), ("6A 01 21 01 00", "6A 01 00 00 81"),
                 ("44 00 60 10 07", "44 00 60 10 07 08"), ("44 01 00 00 01", "44 01 00 00 01 00")]
        for request, expected in cases:
            with self.subTest(request=request):
                self.assertEqual(self.reply_pdu(sim, request), expected)

    def test_kv61_layouts_by_switch(self):
        SCENARIO["layouts"] = {"0x20": "kv61", "0x41": "kv61"}
        try:
            with open(self.scenario, "w") as f:
                json.dump(SCENARIO, f)
            sim = self.sim()
        finally:
            del SCENARIO["layouts"]
        self.assertEqual(self.reply_pdu(sim, "20 00 02 00 01"), "20 00 02 B1 B2")
        self.assertEqual(self.reply_pdu(sim, "41 01 02 00 03"), "41 01 02 00 02 33 33")

    def test_log_erase_with_three_bytes(self):
        # The log erase carries a key and a two-byte code: echoed like the four-byte commands; its frame is
        # one byte short of the function's fixed length, so only silence ends it.
        sim = self.sim()
        self.assertEqual(self.reply_pdu(sim, "67 03 FE FF"), "67 03 FE FF")
        self.assertEqual(self.reply_pdu(sim, "67 02 FE FF 00"), "67 02 FE FF 00")
        self.assertEqual(self.reply_pdu(sim, "67 03 FE"), "E7 03")
        erase = frame("67 03 FE FF")
        self.assertEqual(relaysim.split_frames(erase), ([], erase))

    def test_no_reply(self):
        sim = self.sim()
        bad_crc = bytearray(frame("03 00 00 00 01"))
        bad_crc[-1] ^= 1
        for raw in (bytes(bad_crc), frame("03 00 00 00 01", slave=9)):
            self.assertEqual(sim.handle(raw), (None, 0))
        self.assertEqual(sim.handle(frame("06 00 08 00 09", slave=0)), (None, 0))
        self.assertEqual(sim.relay.data.registers[8], 9)  # broadcast: written, unanswered

    def test_framing(self):
        joined = frame("03 00 00 00 01") + frame("44 01 00 00 02") + frame("66 01 00 00 01 05")
        frames, rest = relaysim.split_frames(joined + frame("18 00 00 00 00"))
        self.assertEqual([f[1] for f in frames], [0x03, 0x44, 0x66])
        self.assertEqual(rest, frame("18 00 00 00 00"))  # by silence only
        self.assertEqual(relaysim.split_frames(frame("44 01 00")[:4]), ([], frame("44 01 00")[:4]))


class FaultTest(Fixture):
    def test_each_fault(self):
        cases = [
            (["--drop"], None),
            (["--exception", "6"], "C4 06"),
            (["--corrupt", "count"], "44 01 00 00 03 00 01"),
            (["--corrupt", "short"], "44 01 00 00 02 00"),
        ]
        for extra, expected in cases:
            with self.subTest(extra=extra):
                reply, _ = self.sim(*extra).handle(frame("44 01 00 00 02"))
                if expected is None:
                    self.assertIsNone(reply)
                else:
                    self.assertEqual(reply[1:-2].hex(" ").upper(), expected)
                    self.assertEqual(relaysim.crc16(reply[:-2]), int.from_bytes(reply[-2:], "little"))

    def test_crc_corruption_inverts_last_byte(self):
        good, _ = self.sim().handle(frame("44 01 00 00 02"))
        bad, _ = self.sim("--corrupt:crc").handle(frame("44 01 00 00 02"))
        self.assertEqual(bad[:-1], good[:-1])
        self.assertEqual(bad[-1], good[-1] ^ 0xFF)

    def test_count_without_count_shortens(self):
        reply, _ = self.sim("--corrupt", "count").handle(frame("67 02 FE FF 00"))
        self.assertEqual(reply[1:-2].hex(" ").upper(), "67 02 FE FF")

    def test_delay_and_selection(self):
        sim = self.sim("--delay", "40", "--fault-at", "2,3", "--fault-functions", "0x44")
        delays = [sim.handle(frame(p))[1] for p in ("44 01 00 00 01", "44 01 00 00 01", "03 00 00 00 01")]
        self.assertEqual(delays, [0, 40, 0])  # the third request is numbered but not a 0x44
        lines = self.log_lines()
        self.assertEqual(len(lines), 3)
        self.assertIn("fault none", lines[0])
        self.assertIn("fault delay=40", lines[1])

    def test_share_is_seeded(self):
        def drops(seed):
            sim = self.sim("--drop:0.5", "--seed", str(seed))
            return [sim.handle(frame("03 00 00 00 01"))[0] is None for _ in range(40)]
        first = drops(7)
        self.assertEqual(first, drops(7))
        self.assertTrue(0 < sum(first) < 40)

    def test_a_restricted_share_draws_only_for_its_functions(self):
        def drops(others):
            sim = self.sim("--drop:0.5", "--seed", "7", "--fault-functions", "0x03")
            hit = []
            for i in range(20):
                for _ in range(others * (i % 3)):
                    sim.handle(frame("04 00 00 00 01"))
                hit.append(sim.handle(frame("03 00 00 00 01"))[0] is None)
            return hit
        self.assertEqual(drops(0), drops(2))


class EditSessionTest(unittest.TestCase):
    """The kv61rtSession section: each status transition and the CRC check at completion, byte for byte."""

    UST, CRC_CLUSTER, USER = 0x010000, 0x010200, 0x011000

    def make(self, **over):
        ust = bytearray(300)
        ust[0:2] = b"\x00\x64"
        crc0 = relaysim.crc16(ust[:256])
        ust[256:258] = bytes((crc0 & 0xFF, crc0 >> 8))
        crc1 = relaysim.crc16(ust[258:])
        spec = {"status": 7, "password": 7, "requireSession": True,
                "guarded": [["0x010000", 300], ["0x010200", 2], ["0x011000", 96]],
                "crc": {"ust": "0x010000", "length": 300, "offset": 256, "cluster": "0x010200"}}
        spec.update(over)
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        scenario = os.path.join(self.dir.name, "s.json")
        with open(scenario, "w") as f:
            json.dump({"memory": {"0x010000": ust.hex(), "0x010200": "%02X%02X" % (crc1 & 0xFF, crc1 >> 8),
                                  "0x011000": "00" * 96, "0x00E010": "0000", "0x00E020": "00"},
                       "kv61rtSession": spec}, f)
        args = relaysim.make_parser().parse_args(["--port", "none", "--scenario", scenario])
        data = relaysim.RelayData()
        data.load_scenario(args.scenario)
        self.sim = relaysim.Simulator(args, data)
        self.addCleanup(self.sim.close)
        return data

    def pdu(self, hexpdu):
        reply, _ = self.sim.handle(frame(hexpdu))
        return reply[1:-2].hex(" ").upper()

    def status(self):
        return self.pdu("44 00 E0 00 01")

    def write_ust(self, offset, hexdata, crc=True):
        """Writes bytes into the settings and, with crc, both CRC words as the window computes them."""
        data = bytes.fromhex(hexdata)
        reply = self.pdu("66 01 %02X %02X %02X %s" % ((offset >> 8) & 0xFF, offset & 0xFF, len(data),
                                                       data.hex()))
        if not crc:
            return reply
        mem = self.sim.relay.data.memory
        ust = bytes(mem[self.UST + i] for i in range(300))
        c0, c1 = relaysim.crc16(ust[:256]), relaysim.crc16(ust[258:])
        self.pdu("66 01 01 00 02 %02X %02X" % (c0 & 0xFF, c0 >> 8))
        self.pdu("66 01 02 00 02 %02X %02X" % (c1 & 0xFF, c1 >> 8))
        return reply

    def test_start_needs_a_closed_session_and_the_password(self):
        for initial, password, after in [(7, "00 07", "00"), (5, "00 07", "00"), (10, "00 07", "00"),
                                         (7, "00 08", "07"), (4, "00 07", "04"), (2, "00 07", "02"),
                                         (0, "00 07", "00")]:
            with self.subTest(initial=initial, password=password):
                self.make(status=initial)
                self.assertEqual(self.pdu("66 00 E0 10 02 " + password), "66 00 E0 10 02")
                self.assertEqual(self.status(), "44 00 E0 00 01 " + after)

    def test_guarded_writes_need_a_session(self):
        self.make()
        self.assertEqual(self.write_ust(0, "02 58", crc=False), "E6 04")
        self.assertEqual(self.pdu("66 01 10 00 01 41"), "E6 04")
        self.assertEqual(self.pdu("66 00 E0 20 01 01"), "66 00 E0 20 01", "completion without a session")
        self.assertEqual(self.status(), "44 00 E0 00 01 07")
        self.make(requireSession=False)
        self.assertEqual(self.write_ust(0, "02 58", crc=False), "66 01 00 00 02")

    def test_completion_reports_crc_change_or_nothing(self):
        cases = [("changed", "02 58", True, {}, "06"), ("same bytes", "00 64", True, {}, "07"),
                 ("bad CRC", "02 58", False, {}, "08"), ("forced", "02 58", True, {"completeStatus": 9}, "09")]
        for name, data, crc, over, final in cases:
            with self.subTest(name):
                self.make(**over)
                self.pdu("66 00 E0 10 02 00 07")
                self.assertEqual(self.write_ust(0, data, crc), "66 01 00 00 02")
                self.assertEqual(self.pdu("66 00 E0 20 01 01"), "66 00 E0 20 01")
                self.assertEqual(self.status(), "44 00 E0 00 01 " + final)
                self.assertEqual(self.pdu("44 01 00 00 02"), "44 01 00 00 02 " + data)

    def test_cancel_restores_the_snapshot(self):
        self.make()
        self.pdu("66 00 E0 10 02 00 07")
        self.write_ust(0, "02 58")
        self.pdu("66 01 10 00 02 41 42")
        self.assertEqual(self.pdu("66 00 E0 20 01 02"), "66 00 E0 20 01")
        self.assertEqual(self.status(), "44 00 E0 00 01 05")
        self.assertEqual(self.pdu("44 01 00 00 02"), "44 01 00 00 02 00 64")
        self.assertEqual(self.pdu("44 01 10 00 02"), "44 01 10 00 02 00 00")
        self.assertEqual(self.write_ust(0, "02 58", crc=False), "E6 04", "the session is over")

    def test_timer_word(self):
        self.make(timer="0x1234")
        self.assertEqual(self.pdu("44 00 E0 02 02"), "44 00 E0 02 02 12 34")
        self.make()
        self.assertEqual(self.pdu("44 00 E0 02 02"), "44 00 E0 02 02 FF FF")


# What every family's forms answer from: logs of the KV61 layouts (records begin with their size byte; the
# second 0x18 record is a short one), the KV24 load log, two oscillograms (header: number from 0, record
# count, one more byte), the KV61-Y7 calibration table, the KV610 journal files, AI journal and board text.
AI_RECORDS = ["%02X03050A141E%04X%08X%04X" % (0x18 | (0x80 if i % 2 else 0), 100 * i, 0x2D000000 + i, 7 * i)
              for i in range(6)]
FAMILY_SCENARIO = {
    "registers": {"200": "1234 5678", "0x0100": "0000 0000 0000"},
    "memory": {"0x010000": "00 01 02 03 04 05 06 07"},
    "logs": {"0x20": {"capacity": 100, "records": ["05 11 12 13 14", "05 21 22 23 24", "05 31 32 33 34"]},
             "0x18": {"capacity": 200, "records": ["04 E1 E2 E3", "02 F1"]},
             "0x17": {"capacity": 20, "records": ["03 A1 A2", "03 B1 B2", "03 C1 C2"]},
             "0x24": {"capacity": 50, "records": ["04 21 22 23", "04 31 32 33"]}},
    "oscillograms": {"capacity": 4, "descriptions": {"1": "00 00 03 AA", "2": "01 00 01 BB"},
                     "records": {"1": ["1111", "2222", "3333"], "2": ["4444"]}},
    "files": {"256": {"0": "0101 0202", "1": "0303 0404", "2": "0505 0606"},
              "512": {"0": "0001 0002", "1": "0002 0001"},
              "1": {"0": "0000 AAAA BBBB", "1": "0000 CCCC DDDD"}},
    "blocks45": ["AA", "BBCC"],
    "ai": {"channels": {"3": {"blocks": ["0102", "0304"], "prehistory": "0xFFFF"}}, "coefficients": "C0C1C2"},
    "calibration": {"capacity": 10, "records": ["0001 0002 0003 0004 0005 0006 0007 0008",
                                                "0009 000A 000B 000C"]},
    "aiJournal": {"code": "0x1234", "records": AI_RECORDS},
    "boardAnswer": "OK",
}

# One row per request form of each family, in the order the rows run on one simulator per family: the
# request PDU and the reply PDU (the frames around them are built and checked with the CRC). A form the
# family does not use answers exception 01 when the family has no such function, else 03.
FORMS = [
    # without a family: every form known before families, the log readers' layouts for 0x20/0x24/0x41
    (None, "20 00 02 00 02", "20 05 21 22 23 24 05 31 32 33 34"),
    (None, "41 02 01 00 01", "41 02 01 00 01 11 11 22 22"),
    (None, "18 00 01 00 01", "18 00 04 04 E1 E2 E3"),
    (None, "14 00 01 00 00", "14 04 00 00 03 AA"),
    (None, "47 01 00 00 03 06 18 03 05 0A 14 1E", "C7 01"),
    (None, "64 00 00 00 00", "E4 01"),
    # KV61RT and KV61G: standard functions, memory, AI blocks, commands, clock; no log functions
    ("KV61RT", "03 00 C8 00 02", "03 04 12 34 56 78"),
    ("KV61RT", "44 01 00 00 04", "44 01 00 00 04 00 01 02 03"),
    ("KV61RT", "66 01 00 02 02 EE FF", "66 01 00 02 02"),
    ("KV61RT", "45 03 02 01 01", "45 03 02 02 BB CC"),
    ("KV61RT", "46 01 03 00 01", "46 01 00 03 00 01 03 04 FF FF"),
    ("KV61RT", "46 04", "46 04 00 C0 C1 C2"),
    ("KV61RT", "42 01 02 03 04", "42 01 02 03 04"),
    ("KV61RT", "67 02 FE FF 00", "67 02 FE FF 00"),
    ("KV61RT", "67 03 FE FF", "67 03 FE FF"),
    ("KV61RT", "68 12 34", "68 12 34"),
    ("KV61RT", "69 F0 01 00 01 7A", "69 F0 01 00 01"),
    ("KV61RT", "17 00 C8 00 01 00 C9 00 01 02 00 07", "17 02 12 34"),
    ("KV61RT", "20 00 00 00 00", "A0 01"),
    ("KV61RT", "18 00 00 00 00", "98 01"),
    ("KV61RT", "41 00 00 00 00", "C1 01"),
    ("KV61RT", "14 00 00 00 00", "94 03"),
    ("KV61RT", "47 01 00 00 03 06 18 03 05 0A 14 1E", "C7 01"),
    ("KV61G", "45 03 02 00 01", "45 03 02 01 AA"),
    ("KV61G", "68 33 00", "68 33 00"),
    ("KV61G", "24 00 00 00 00", "A4 01"),
    # KV61 (RK5, VS5, E5P, E58, Y7): logs, journals, oscillograms over 0x14, file records, calibration
    ("KV61", "20 00 00 00 00", "20 00 64 00 03"),
    ("KV61", "20 00 01 00 01", "20 00 05 05 11 12 13 14"),
    ("KV61", "20 00 03 00 01", "20 00 05 05 31 32 33 34"),
    ("KV61", "20 00 04 00 01", "A0 02"),
    ("KV61", "20 00 01 00 00", "A0 03"),
    ("KV61", "18 00 00 00 00", "18 00 C8 00 02"),
    ("KV61", "18 00 02 00 01", "18 00 02 02 F1"),
    ("KV61", "18 00 01", "98 01"),
    ("KV61", "17 00 00 00 00", "17 00 14 00 03"),
    ("KV61", "17 00 02 00 04", "17 00 0C 03 B1 B2 03 C1 C2 00 00 00 00 00 00"),
    ("KV61", "17 00 C8 00 01 00 C9 00 01 02 00 07", "97 03"),
    ("KV61", "14 00 00 00 00", "14 00 04 00 02"),
    ("KV61", "14 00 02 00 00", "14 04 01 00 01 BB"),
    ("KV61", "14 00 03 00 00", "94 02"),
    ("KV61", "14 00 01 00 01", "94 03"),
    ("KV61", "14 01 01 00 01", "14 01 01 00 00 11 11"),
    ("KV61", "14 01 01 00 03", "14 01 01 00 02 33 33"),
    ("KV61", "14 02 01 00 02", "14 02 01 00 01 22 22 33 33"),
    ("KV61", "14 09 01 00 03", "14 01 01 00 02 33 33"),
    ("KV61", "14 01 01 00 04", "94 02"),
    ("KV61", "14 07 06 01 00 00 01 00 02", "14 06 05 06 03 03 04 04"),
    ("KV61", "64 00 00 00 00", "64 00 0A 00 02"),
    ("KV61", "64 00 00 00 02", "64 00 08 00 09 00 0A 00 0B 00 0C"),
    ("KV61", "64 00 00 00 03", "E4 02"),
    ("KV61", "64 64 46 00 09 00 09 00 0A 00 0B 00 0C 00 0D 00 0E 00 0F 00 10",
     "64 64 46 00 09"),
    ("KV61", "64 00 00 00 02", "64 00 10 00 09 00 0A 00 0B 00 0C 00 0D 00 0E 00 0F 00 10"),
    ("KV61", "64 64 46 00 01 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "E4 03"),
    ("KV61", "67 02 FE FF 00", "67 02 FE FF 00"),
    ("KV61", "67 03 FE FF", "E7 03"),
    ("KV61", "24 00 00 00 00", "A4 01"),
    ("KV61", "41 00 00 00 00", "C1 01"),
    ("KV61", "45 03 02 01 01", "C5 01"),
    ("KV61", "46 04", "C6 01"),
    # KV24 (SQZ, SOLK): alarm and event logs over 0x20, the load log over 0x24, oscillograms over 0x41
    ("KV24", "20 00 00 00 00", "20 00 64 00 03"),
    ("KV24", "20 00 02 00 01", "20 00 05 05 21 22 23 24"),
    ("KV24", "24 00 00 00 00", "24 00 32 00 02"),
    ("KV24", "24 00 02 00 01", "24 00 04 31 32 33"),
    ("KV24", "24 00 01 00 02", "A4 03"),
    ("KV24", "24 00 03 00 01", "A4 02"),
    ("KV24", "41 00 00 00 00", "41 00 04 00 02"),
    ("KV24", "41 00 01 00 00", "41 00 00 03 AA"),
    ("KV24", "41 02 01 00 02", "41 02 01 00 02 22 22 33 33"),
    # the oscillogram page asks nine records a step: the last step gets those that are left
    ("KV24", "41 09 01 00 02", "41 02 01 00 02 22 22 33 33"),
    ("KV24", "41 00 03 00 00", "C1 02"),
    ("KV24", "18 00 00 00 00", "98 01"),
    ("KV24", "14 00 00 00 00", "94 03"),
    ("KV24", "17 00 00 00 00", "97 03"),
    ("KV24", "67 01 FE FF 00", "67 01 FE FF 00"),
    # KV610 (and the models on its pattern): journals as file records, AI journal, clock, board commands
    ("KV610", "14 0E 06 01 00 00 00 00 02 06 01 00 00 02 00 02",
     "14 0C 05 06 01 01 02 02 05 06 05 05 06 06"),
    ("KV610", "14 07 06 02 00 00 01 00 02", "14 06 05 06 00 02 00 01"),
    ("KV610", "14 07 06 00 01 00 01 00 03", "14 08 07 06 00 00 CC CC DD DD"),
    ("KV610", "14 07 06 01 00 00 03 00 02", "94 02"),
    ("KV610", "45 04 12 34 05 FF", "45 04 12 34 05 FF 00 05"),
    ("KV610", "45 04 12 34 00 04", "45 04 12 34 00 04 " + AI_RECORDS[4] + AI_RECORDS[5]),
    ("KV610", "45 04 12 34 00 06", "C5 02"),
    ("KV610", "45 04 12 35 05 FF", "C5 03"),
    ("KV610", "45 03 02 01 01", "C5 03"),
    ("KV610", "47 01 00 00 03 06 18 03 05 0A 14 1E", "47 01 00 00 03"),
    ("KV610", "03 01 00 00 03", "03 06 18 03 05 0A 14 1E"),
    ("KV610", "47 02 00 00 03 06 18 03 05 0A 14 1E", "C7 02"),
    ("KV610", "68 33 00", "68 33 00 02 4F 4B"),
    ("KV610", "68 33 11", "68 33 11"),
    ("KV610", "68 12 34", "E8 03"),
    ("KV610", "65 01 00 02 02 EE FF", "65 01 00 02 02"),
    ("KV610", "43 01 00 02 02", "43 01 00 02 02 EE FF"),
    ("KV610", "67 02 FE FF 00", "67 02 FE FF 00"),
    ("KV610", "46 04", "46 04 00 C0 C1 C2"),
    ("KV610", "20 00 00 00 00", "A0 01"),
    ("KV610", "64 00 00 00 00", "E4 01"),
    ("KV610", "7F 00", "FF 01"),
]


class FamilyFormsTest(Fixture):
    def family_sim(self, family, *extra):
        with open(self.scenario, "w") as f:
            json.dump(FAMILY_SCENARIO, f)
        return self.sim(*((["--family", family] if family else []) + list(extra)))

    def test_every_form_of_every_family(self):
        sims = {}
        for family, request, expected in FORMS:
            with self.subTest(family=family, request=request):
                if family not in sims:
                    sims[family] = self.family_sim(family)
                self.assertEqual(self.reply_pdu(sims[family], request), bytes.fromhex(expected).hex(" ").upper())
        self.assertEqual(set(sims), {None} | set(relaysim.FAMILIES))

    def test_family_from_the_scenario(self):
        FAMILY_SCENARIO["family"] = "KV24"
        try:
            sim = self.family_sim(None)
            self.assertEqual(self.reply_pdu(sim, "24 00 02 00 01"), "24 00 04 31 32 33")
            self.assertEqual(self.family_sim("KV61").relay.family, "KV61", "the option wins")
        finally:
            del FAMILY_SCENARIO["family"]
        FAMILY_SCENARIO["family"] = "KV99"
        try:
            with self.assertRaises(ValueError):
                self.family_sim(None)
        finally:
            del FAMILY_SCENARIO["family"]

    def test_kv61_oscillograms_on_0x18_without_a_0x18_log(self):
        # The same three forms as on 0x14; a step's word is its first record itself.
        scenario = {k: v for k, v in FAMILY_SCENARIO.items() if k != "logs"}
        with open(self.scenario, "w") as f:
            json.dump(scenario, f)
        sim = self.sim("--family", "KV61")
        for request, expected in [("18 00 00 00 00", "18 00 04 00 02"), ("18 00 02 00 00", "18 04 01 00 01 BB"),
                                  ("18 02 01 00 02", "18 02 01 00 02 22 22 33 33")]:
            with self.subTest(request=request):
                self.assertEqual(self.reply_pdu(sim, request), expected)

    def test_framing_by_family(self):
        # The journal of 0x17 and the AI journal of 0x45 have fixed lengths of their own in their family;
        # 0x47 and the calibration write carry their length.
        cases = [("KV61", "17 00 01 00 04"), ("KV610", "45 04 12 34 05 FF"),
                 ("KV610", "47 01 00 00 03 06 18 03 05 0A 14 1E"),
                 ("KV61", "64 64 46 00 09" + " 00" * 16), ("KV61", "64 00 00 00 01")]
        for family, request in cases:
            with self.subTest(family=family, request=request):
                joined = frame(request) + frame("03 00 00 00 01")
                frames, rest = relaysim.split_frames(joined, family)
                self.assertEqual(frames, [frame(request), frame("03 00 00 00 01")])
                self.assertEqual(rest, b"")

    def test_faults_on_the_new_forms(self):
        # --corrupt count raises the count each form carries (the length word of a log item, the records
        # of an oscillogram step, the byte count of a header or of the board's text); forms without one
        # lose their last byte. Drop, exception and the CRC fault hit every form alike.
        cases = [("KV61", "20 00 01 00 01", "20 00 06 05 11 12 13 14"),
                 ("KV61", "14 02 01 00 02", "14 03 01 00 01 22 22 33 33"),
                 ("KV61", "14 00 01 00 00", "14 05 00 00 03 AA"),
                 ("KV61", "64 00 00 00 02", "64 00 09 00 09 00 0A 00 0B 00 0C"),
                 ("KV61", "17 00 00 00 00", "17 00 14 00"),
                 ("KV24", "24 00 02 00 01", "24 00 04 31 32"),
                 ("KV24", "41 02 01 00 02", "41 03 01 00 02 22 22 33 33"),
                 ("KV610", "68 33 00", "68 33 00 03 4F 4B"),
                 ("KV610", "45 04 12 34 05 FF", "45 04 12 34 05 FF 00")]
        for family, request, expected in cases:
            with self.subTest(family=family, request=request):
                reply, _ = self.family_sim(family, "--corrupt", "count").handle(frame(request))
                self.assertEqual(reply[1:-2].hex(" ").upper(), expected)
                self.assertEqual(relaysim.crc16(reply[:-2]), int.from_bytes(reply[-2:], "little"))
        # One simulator per family and fault, each seeing every row in turn, so each stays in step with
        # the fault-free one.
        sims = {}

        def sim(family, *fault):
            if (family, fault) not in sims:
                sims[family, fault] = self.family_sim(family, *fault)
            return sims[family, fault]
        for family, request, _ in FORMS:
            with self.subTest(fault="others", family=family, request=request):
                self.assertIsNone(sim(family, "--drop").handle(frame(request))[0])
                bad, _ = sim(family, "--exception", "4").handle(frame(request))
                self.assertEqual(bad, frame("%02X 04" % (bytes.fromhex(request)[0] | 0x80)))
                good, _ = sim(family).handle(frame(request))
                flipped, _ = sim(family, "--corrupt:crc").handle(frame(request))
                self.assertEqual(flipped[:-1] + bytes((flipped[-1] ^ 0xFF,)), good)
                self.assertEqual(sim(family, "--delay", "30").handle(frame(request))[1], 30)
                self.assertEqual(sim(family, "--delay", "30", "--fault-functions", "0x" + request[:2])
                                 .handle(frame(request))[1], 30)

@unittest.skipUnless(shutil.which("socat"), "socat is not installed")
class PtyTest(Fixture):
    def test_serves_over_pty_and_stops_on_sigterm(self):
        master = os.path.join(self.dir.name, "master")
        line = os.path.join(self.dir.name, "line")
        socat = subprocess.Popen(["socat", "pty,raw,echo=0,link=" + master, "pty,raw,echo=0,link=" + line])
        try:
            deadline = time.time() + 5
            while not (os.path.exists(master) and os.path.exists(line)) and time.time() < deadline:
                time.sleep(0.02)
            sim = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(HERE), "relaysim.py"),
                                    "--port", line, "--db", self.db, "--scenario", self.scenario],
                                   stdout=subprocess.PIPE, text=True)
            try:
                self.assertEqual(sim.stdout.readline().strip(), "READY")
                fd = os.open(master, os.O_RDWR | os.O_NOCTTY)
                try:
                    os.write(fd, frame("18 00 00 00 00"))  # ends by silence
                    reply = b""
                    deadline = time.time() + 3
                    while len(reply) < 9 and time.time() < deadline:
                        if select.select([fd], [], [], 0.1)[0]:
                            reply += os.read(fd, 64)
                    self.assertEqual(reply, frame("18 00 32 00 01"))
                finally:
                    os.close(fd)
                sim.terminate()
                self.assertEqual(sim.wait(5), 0)
            finally:
                if sim.poll() is None:
                    sim.kill()
                sim.stdout.close()
        finally:
            socat.terminate()
            socat.wait(5)


@unittest.skipUnless(shutil.which("socat"), "socat is not installed")
class FamilyReadTest(Fixture):
    """Each family's log and oscillogram read over a pty, as a few lines of Python of its own read them."""

    LOG_AREA = "".join("%02X" % (i * 7 & 0xFF) for i in range(48))  # the KV61RT log area at 0x050000

    def serve(self, family):
        """Starts socat and the simulator of `family`; returns ask(pdu hex) -> reply PDU bytes."""
        scenario = dict(FAMILY_SCENARIO, memory={"0x050000": self.LOG_AREA})
        with open(self.scenario, "w") as f:
            json.dump(scenario, f)
        master, line = (os.path.join(self.dir.name, name) for name in ("master", "line"))
        socat = subprocess.Popen(["socat", "pty,raw,echo=0,link=" + master, "pty,raw,echo=0,link=" + line])
        self.addCleanup(lambda: (socat.terminate(), socat.wait(5)))
        deadline = time.time() + 5
        while not (os.path.exists(master) and os.path.exists(line)) and time.time() < deadline:
            time.sleep(0.02)
        sim = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(HERE), "relaysim.py"), "--port", line,
                                "--scenario", self.scenario, "--family", family], stdout=subprocess.PIPE, text=True)
        self.addCleanup(lambda: (sim.terminate(), sim.wait(5), sim.stdout.close()))
        self.assertEqual(sim.stdout.readline().strip(), "READY")
        fd = os.open(master, os.O_RDWR | os.O_NOCTTY)
        self.addCleanup(os.close, fd)

        def ask(hexpdu):
            os.write(fd, frame(hexpdu))
            reply, deadline = b"", time.time() + 3
            while time.time() < deadline:  # a reply ends with 60 ms of silence
                if select.select([fd], [], [], 0.06)[0]:
                    reply += os.read(fd, 512)
                elif reply:
                    break
            self.assertEqual(relaysim.crc16(reply[:-2]), int.from_bytes(reply[-2:], "little"), hexpdu)
            self.assertEqual(reply[0], 1)
            self.assertFalse(reply[1] & 0x80, "exception %s to %s" % (reply.hex(), hexpdu))
            return reply[1:-2]
        return ask

    @staticmethod
    def sized(body):
        """Records that begin with their size byte, up to the first empty one."""
        records, p = [], 0
        while p < len(body) and body[p]:
            records.append(body[p:p + body[p]])
            p += body[p]
        return records

    def kv61_log(self, ask, function, step=1):
        stored = int.from_bytes(ask("%02X 00 00 00 00" % function)[3:5], "big")
        records = []
        for first in range(1, stored + 1, step):
            reply = ask("%02X 00 %02X 00 %02X" % (function, first, step))
            records += self.sized(reply[3:3 + int.from_bytes(reply[1:3], "big")])
        return [r.hex().upper() for r in records[:stored]]

    def oscillograms(self, ask, function, header_at, shift, step):
        """Headers, then the records of each oscillogram in steps; the header gives its record count."""
        count = int.from_bytes(ask("%02X 00 00 00 00" % function)[3:5], "big")
        read = {}
        for n in range(1, count + 1):
            header = header_at(ask("%02X 00 %02X 00 00" % (function, n)))
            total, first, records = int.from_bytes(header[1:3], "big"), 1, []
            while first <= total:
                reply = ask("%02X %02X %02X %04X" % (function, step, n, first))
                k, size = reply[1], (len(reply) - 5) // reply[1]
                self.assertEqual((reply[2], int.from_bytes(reply[3:5], "big") + shift), (n, first))
                records += [reply[5 + i * size:5 + (i + 1) * size].hex().upper() for i in range(k)]
                first += k
            read[str(n)] = (header.hex().upper(), records)
        return read

    def expected_oscillograms(self):
        osc = FAMILY_SCENARIO["oscillograms"]
        return {n: (osc["descriptions"][n].replace(" ", ""), osc["records"][n]) for n in osc["descriptions"]}

    def logs(self, function):
        return [r.replace(" ", "") for r in FAMILY_SCENARIO["logs"]["0x%02X" % function]["records"]]

    def test_kv61(self):
        ask = self.serve("KV61")
        for function, step in ((0x20, 1), (0x18, 1), (0x17, 4)):
            self.assertEqual(self.kv61_log(ask, function, step), self.logs(function), hex(function))
        self.assertEqual(self.oscillograms(ask, 0x14, lambda r: r[2:2 + r[1]], 1, 2),
                         self.expected_oscillograms())

    def test_kv24(self):
        ask = self.serve("KV24")
        self.assertEqual(self.kv61_log(ask, 0x20), self.logs(0x20))
        stored = int.from_bytes(ask("24 00 00 00 00")[3:5], "big")
        loads = [ask("24 00 %02X 00 01" % n)[2:] for n in range(1, stored + 1)]
        self.assertEqual([r.hex().upper() for r in loads], self.logs(0x24))
        self.assertEqual(self.oscillograms(ask, 0x41, lambda r: r[1:], 0, 9), self.expected_oscillograms())

    def test_kv610(self):
        ask = self.serve("KV610")

        def file_records(file_no, numbers, length):
            body = "".join("06 %04X %04X %04X" % (file_no, n, length) for n in numbers)
            reply, out, p = ask("14 %02X %s" % (7 * len(numbers), body)), [], 2
            while p < len(reply):
                out.append(reply[p + 2:p + 1 + reply[p]].hex().upper())
                p += 1 + reply[p]
            return out
        files = FAMILY_SCENARIO["files"]
        self.assertEqual(file_records(256, (0, 1), 2) + file_records(256, (2,), 2),
                         [files["256"][n].replace(" ", "") for n in ("0", "1", "2")])
        self.assertEqual(file_records(512, (0, 1), 2), [files["512"][n].replace(" ", "") for n in ("0", "1")])
        self.assertEqual(file_records(1, (0,), 3) + file_records(1, (1,), 3),
                         [files["1"][n].replace(" ", "") for n in ("0", "1")])
        last = int.from_bytes(ask("45 04 12 34 05 FF")[6:8], "big")
        journal = b"".join(ask("45 04 12 34 %04X" % i)[6:] for i in range(0, last + 1, 4))
        self.assertEqual(journal.hex().upper(), "".join(AI_RECORDS).upper())

    def test_kv61rt_and_kv61g(self):
        for family in ("KV61RT", "KV61G"):
            with self.subTest(family=family):
                ask = self.serve(family)
                area = ask("44 05 00 00 18")[5:] + ask("44 05 00 18 18")[5:]
                self.assertEqual(area.hex().upper(), self.LOG_AREA)
                self.assertEqual(ask("46 04")[3:].hex().upper(), "C0C1C2")
                blocks = [ask("46 01 03 %04X" % b)[6:-2].hex().upper() for b in (0, 1)]
                self.assertEqual(blocks, ["0102", "0304"])
                self.assertEqual(ask("45 03 02 01 01")[4:].hex().upper(), "BBCC")
                self.doCleanups()


if __name__ == "__main__":
    unittest.main()
