#!/usr/bin/python3
"""Reads an SCL file (ICD or IID) the way another IEC 61850 tool would and prints a JSON summary.

Usage: scl_check.py FILE
The file is parsed by xml.etree (the namespaces resolved); the summary names what the KV610 generation
writes: the root, header, history, IED, addresses, the logical nodes of LD0, the received-signal
template, the logical node types, the data sets, the GOOSE control blocks and the file's form."""
import json
import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.iec.ch/61850/2003/SCL}"
XSI = "{http://www.w3.org/2001/XMLSchema-instance}"


def local(tag):
    return tag[len(NS):] if tag.startswith(NS) else tag


def attrs(el):
    return [[k, v] for k, v in el.attrib.items()]


def main(path):
    raw = open(path, "rb").read()
    text = raw.decode("utf-8-sig")
    root = ET.fromstring(raw)
    out = {
        "root": root.tag,
        "schemaLocation": root.get(XSI + "schemaLocation"),
        "bom": raw.startswith(b"\xef\xbb\xbf"),
        "crlf": raw.count(b"\n") == raw.count(b"\r\n") and raw.endswith(b"\r\n"),
        "tabs": "\t" in text,
        "cyrillic": bool(re.search("[\u0400-\u04ff]", text)),
        "declaration": text.splitlines()[0] if text else "",
    }
    header = root.find(NS + "Header")
    if header is not None:
        out["header"] = {"id": header.get("id"), "toolID": header.get("toolID")}
        t = header.find(NS + "Text")
        out["text"] = [line for line in (t.text or "").splitlines() if line.strip()] if t is not None else []
        items = header.findall(NS + "History/" + NS + "Hitem")
        out["lastHitem"] = attrs(items[-1]) if items else []
    ied = root.find(NS + "IED")
    if ied is not None:
        first = ied[0] if len(ied) else None
        out["ied"] = {"name": ied.get("name"), "configVersion": ied.get("configVersion"),
                      "first": local(first.tag) if first is not None else None,
                      "firstType": first.get("type") if first is not None else None,
                      "firstText": first.text if first is not None else None}
    ap = root.find(NS + "Communication/" + NS + "SubNetwork/" + NS + "ConnectedAP")
    if ap is not None:
        out["subNetwork"] = root.find(NS + "Communication/" + NS + "SubNetwork").get("name")
        out["iedNameAP"] = ap.get("iedName")
        address = ap.find(NS + "Address")
        out["address"] = [[p.get("type"), p.text] for p in address] if address is not None else []
        out["gse"] = []
        for g in ap.findall(NS + "GSE"):
            out["gse"].append({"attrs": attrs(g),
                               "p": [[p.get("type"), p.text] for p in g.find(NS + "Address")],
                               "times": [[local(t.tag), t.get("unit"), t.get("multiplier"), t.text]
                                         for t in g if local(t.tag) in ("MinTime", "MaxTime")]})
        last = ap[-1] if len(ap) else None
        out["apLast"] = local(last.tag) if last is not None else None
    ld0 = None
    for ld in root.iter(NS + "LDevice"):
        if ld.get("inst") == "LD0":
            ld0 = ld
            break
    if ld0 is not None:
        out["ln"] = [attrs(ln) for ln in ld0.findall(NS + "LN")]
        out["lnLast"] = local(ld0[-1].tag) if len(ld0) else None
        ln0 = ld0.find(NS + "LN0")
        if ln0 is not None:
            out["ln0"] = [local(c.tag) + ":" + (c.get("name") or "") for c in ln0]
            out["dataSets"] = {ds.get("name"): [attrs(f) for f in ds.findall(NS + "FCDA")]
                               for ds in ln0.findall(NS + "DataSet")}
            out["gseControl"] = [attrs(g) for g in ln0.findall(NS + "GSEControl")]
    out["extRefs"] = [e.get("intAddr") for e in root.iter(NS + "ExtRef")]
    dtt = root.find(NS + "DataTypeTemplates")
    if dtt is not None:
        out["lNodeTypes"] = [{"id": t.get("id"), "lnClass": t.get("lnClass"), "desc": t.get("desc"),
                              "do": [d.get("name") for d in t.findall(NS + "DO")]}
                             for t in dtt.findall(NS + "LNodeType")]
        out["doTypes"] = [t.get("id") for t in dtt.findall(NS + "DOType")]
    print(json.dumps(out, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    main(sys.argv[1])
