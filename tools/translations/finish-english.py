#!/usr/bin/env python3
"""Finishes the English catalogue: the code's texts are English, so each unfinished text is its
own translation. A plural text written "%n tile(s)" gets "%n tile"/"%n tiles"; a plural text
without "(s)" is left for a person to write. Finished entries are never touched."""
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
tree = ET.parse(path)
left = 0
for message in tree.getroot().iter('message'):
    translation = message.find('translation')
    if translation is None or translation.get('type') != 'unfinished':
        continue
    source = message.find('source').text or ''
    if message.get('numerus') == 'yes':
        if '(s)' not in source:
            left += 1
            continue
        for child in list(translation):
            translation.remove(child)
        translation.text = '\n            '
        forms = [source.replace('(s)', ''), source.replace('(s)', 's')]
        for i, form in enumerate(forms):
            element = ET.SubElement(translation, 'numerusform')
            element.text = form
            element.tail = '\n            ' if i == 0 else '\n        '
    else:
        translation.text = source
    del translation.attrib['type']

with open(path, 'w', encoding='utf-8') as out:
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    out.write(ET.tostring(tree.getroot(), encoding='unicode'))
    out.write('\n')
if left:
    print(f'{path}: {left} plural texts still to write by hand', file=sys.stderr)
