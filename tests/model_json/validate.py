#!/usr/bin/env python3
"""Validates --model-json documents against the model's JSON Schema.

usage: validate.py SCHEMA MODEL...

Checks the schema itself first (draft 2020-12), then each model; prints
every error with its place in the document and exits 1 if there was one.
"""
import json
import sys

from jsonschema import Draft202012Validator

schema = json.load(open(sys.argv[1], encoding="utf-8"))
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
invalid = 0
for path in sys.argv[2:]:
    errors = list(validator.iter_errors(json.load(open(path, encoding="utf-8"))))
    for error in errors[:10]:
        place = "/".join(str(part) for part in error.absolute_path)
        print(f"{path}: /{place}: {error.message}")
    invalid += bool(errors)
sys.exit(1 if invalid else 0)
