#!/usr/bin/python3
"""Writes a binary property list with Python's plistlib, an implementation independent of ours.

Reads the root object as JSON on stdin and writes the file named by the first argument.
{"$date": seconds since 2001-01-01 UTC} stands for a date, {"$data": base64} for bytes.
"""
import base64
import datetime
import json
import plistlib
import sys

REFERENCE = datetime.datetime(2001, 1, 1)


def revive(value):
    if isinstance(value, dict):
        if set(value) == {"$date"}:
            return REFERENCE + datetime.timedelta(seconds=value["$date"])
        if set(value) == {"$data"}:
            return base64.b64decode(value["$data"])
        return {k: revive(v) for k, v in value.items()}
    if isinstance(value, list):
        return [revive(v) for v in value]
    return value


with open(sys.argv[1], "wb") as out:
    plistlib.dump(revive(json.load(sys.stdin)), out, fmt=plistlib.FMT_BINARY, sort_keys=False)
