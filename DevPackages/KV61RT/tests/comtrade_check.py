#!/usr/bin/python3
"""An independent reader of a COMTRADE pair (IEEE C37.111-1999, ASCII data file).

Reads <name>.cfg line by line and <name>.dat, checks the structure the 1999 revision prescribes and prints
what it found as JSON, for the caller to compare with what it expects. Any violation ends the script with
exit status 1 and a message on stderr. Standard library only.

Usage: comtrade_check.py <name>.cfg [encoding]

The data file must be as the configuration declares it: one line per sample, numbered on by one, the
declared count of values per line, time stamps that never go back, analog values inside their channel's
min..max (99999 marks a missing one) and digital values 0 or 1.
"""

import json
import re
import sys
from datetime import datetime, timedelta

DATE_TIME = re.compile(r"^(\d{1,2})/(\d{1,2})/(\d{4}),(\d{1,2}):(\d{2}):(\d{2})(?:\.(\d{1,6}))?$")


class CfgError(Exception):
    pass


def fail(where, text):
    raise CfgError(f"{where}: {text}")


def parse_int(text, where):
    try:
        return int(text.strip())
    except ValueError:
        fail(where, f"not an integer: {text!r}")


def parse_float(text, where):
    try:
        return float(text.strip())
    except ValueError:
        fail(where, f"not a number: {text!r}")


def parse_time(line, where):
    m = DATE_TIME.match(line.strip())
    if not m:
        fail(where, f"not dd/mm/yyyy,hh:mm:ss[.ffffff]: {line!r}")
    day, month, year, hour, minute, second, frac = m.groups()
    micro = int((frac or "0").ljust(6, "0"))
    value = datetime(int(year), int(month), int(day), int(hour), int(minute), int(second), micro)
    return value, line.strip()


def read_lines(path, encoding):
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode(encoding)
    if text and not text.endswith("\r\n"):
        fail(path, "the last line does not end with CR LF")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    for i, line in enumerate(lines):
        if "\n" in line or "\r" in line:
            fail(f"{path}:{i + 1}", "a line ends without CR LF")
    return lines


def read_cfg(path, encoding):
    lines = read_lines(path, encoding)
    pos = 0

    def next_line(what):
        nonlocal pos
        if pos >= len(lines):
            fail(path, f"ends before the {what}")
        pos += 1
        return lines[pos - 1], f"{path}:{pos} ({what})"

    cfg = {}
    line, where = next_line("station line")
    fields = line.split(",")
    if len(fields) != 3:
        fail(where, "station_name,rec_dev_id,rev_year expected")
    cfg["station"], cfg["device"], cfg["revision"] = fields
    if fields[2].strip() != "1999":
        fail(where, "revision year 1999 expected")

    line, where = next_line("channel counts")
    fields = [f.strip() for f in line.split(",")]
    if len(fields) != 3 or not fields[1].endswith("A") or not fields[2].endswith("D"):
        fail(where, "TT,##A,##D expected")
    total = parse_int(fields[0], where)
    analog = parse_int(fields[1][:-1], where)
    digital = parse_int(fields[2][:-1], where)
    if total != analog + digital:
        fail(where, "TT is not ##A + ##D")

    cfg["analog"] = []
    for i in range(analog):
        line, where = next_line("analog channel")
        fields = line.split(",")
        if len(fields) != 13:
            fail(where, f"13 fields expected, {len(fields)} found")
        if parse_int(fields[0], where) != i + 1:
            fail(where, "channel index out of order")
        if fields[12].strip() not in ("P", "S", "p", "s"):
            fail(where, "PS must be P or S")
        cfg["analog"].append({
            "name": fields[1], "phase": fields[2], "circuit": fields[3], "unit": fields[4],
            "a": parse_float(fields[5], where), "b": parse_float(fields[6], where),
            "skew": parse_float(fields[7], where),
            "min": parse_int(fields[8], where), "max": parse_int(fields[9], where),
            "primary": parse_float(fields[10], where), "secondary": parse_float(fields[11], where),
            "ps": fields[12].strip(),
        })

    cfg["digital"] = []
    for i in range(digital):
        line, where = next_line("digital channel")
        fields = line.split(",")
        if len(fields) != 5:
            fail(where, f"5 fields expected, {len(fields)} found")
        if parse_int(fields[0], where) != i + 1:
            fail(where, "channel index out of order")
        state = parse_int(fields[4], where)
        if state not in (0, 1):
            fail(where, "normal state must be 0 or 1")
        cfg["digital"].append({"name": fields[1], "phase": fields[2], "circuit": fields[3], "state": state})

    line, where = next_line("line frequency")
    cfg["frequency"] = parse_float(line, where)

    line, where = next_line("number of sampling rates")
    nrates = parse_int(line, where)
    cfg["rates"] = []
    for _ in range(max(nrates, 1)):
        line, where = next_line("sampling rate")
        fields = line.split(",")
        if len(fields) != 2:
            fail(where, "samp,endsamp expected")
        cfg["rates"].append([parse_float(fields[0], where), parse_int(fields[1], where)])
    cfg["nrates"] = nrates

    line, where = next_line("time of the first data point")
    start, cfg["start"] = parse_time(line, where)
    line, where = next_line("time of the trigger point")
    trigger, cfg["trigger"] = parse_time(line, where)
    cfg["trigger_offset_us"] = (trigger - start) // timedelta(microseconds=1)

    line, where = next_line("file type")
    cfg["file_type"] = line.strip()
    if cfg["file_type"].upper() != "ASCII":
        fail(where, "only ASCII data files are read here")

    line, where = next_line("time multiplier")
    cfg["timemult"] = parse_float(line, where)
    if pos != len(lines):
        fail(path, "lines after the time multiplier")
    return cfg


def read_dat(path, cfg):
    lines = read_lines(path, "ascii")
    analog = len(cfg["analog"])
    digital = len(cfg["digital"])
    endsamp = cfg["rates"][-1][1]
    if len(lines) != endsamp:
        raise CfgError(f"{path}: {len(lines)} lines, endsamp says {endsamp}")
    samples = []
    last_stamp = None
    for i, line in enumerate(lines):
        where = f"{path}:{i + 1}"
        fields = line.split(",")
        if len(fields) != 2 + analog + digital:
            fail(where, f"{2 + analog + digital} values expected, {len(fields)} found")
        number = parse_int(fields[0], where)
        # Numbered on from the first line, as the relay counts its samples.
        if number < 0 or (samples and number != samples[-1][0] + 1):
            fail(where, f"sample number {number} does not follow {samples[-1][0] if samples else 'the start'}")
        stamp = parse_int(fields[1], where)
        if stamp < 0 or (last_stamp is not None and stamp < last_stamp):
            fail(where, f"time stamp {stamp} before the one of the sample before ({last_stamp})")
        last_stamp = stamp
        values = [parse_int(f, where) for f in fields[2:2 + analog]]
        for channel, value in zip(cfg["analog"], values):
            # 99999 marks a missing value in an ASCII file.
            if value != 99999 and not channel["min"] <= value <= channel["max"]:
                fail(where, f"{channel['name']}: {value} outside {channel['min']}..{channel['max']}")
        bits = [parse_int(f, where) for f in fields[2 + analog:]]
        if any(b not in (0, 1) for b in bits):
            fail(where, "a digital value other than 0 or 1")
        samples.append([number, stamp] + values + bits)
    return samples


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    cfg_path = argv[1]
    encoding = argv[2] if len(argv) > 2 else "cp866"
    dat_path = re.sub(r"\.cfg$", ".dat", cfg_path, flags=re.IGNORECASE)
    try:
        cfg = read_cfg(cfg_path, encoding)
        samples = read_dat(dat_path, cfg)
    except (CfgError, OSError, UnicodeDecodeError) as e:
        print(e, file=sys.stderr)
        return 1
    # The first sample at or after the trigger, counted from 1.
    offset = cfg["trigger_offset_us"] / cfg["timemult"] if cfg["timemult"] else 0
    trigger_sample = next((s[0] for s in samples if s[1] >= offset), None)
    cfg["trigger_sample"] = trigger_sample
    cfg["samples"] = samples
    json.dump(cfg, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
