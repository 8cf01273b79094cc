#!/usr/bin/env python3
"""Finishes the English catalogue: the code's texts are English, so each unfinished text is its
own translation. A plural text written "%n tile(s)" gets "%n tile" and "%n tiles"; a plural text
without "(s)" is left for a person to write. Finished entries are never touched."""
import re
import sys

path = sys.argv[1]
text = open(path, encoding='utf-8').read()
left = 0


def finish(match):
    global left
    head, source, numerus = match.group(1), match.group(2), match.group(3)
    if numerus:
        if '(s)' not in source:
            left += 1
            return match.group(0)
        one, many = source.replace('(s)', ''), source.replace('(s)', 's')
        return (f'{head}<source>{source}</source>\n        <translation>\n'
                f'            <numerusform>{one}</numerusform>\n'
                f'            <numerusform>{many}</numerusform>\n        </translation>')
    return f'{head}<source>{source}</source>\n        <translation>{source}</translation>'


# Texts are escaped in the file (&lt;), so no field holds a '<': each match stays in one message.
pattern = re.compile(r'(<message( numerus="yes")?>\s*)<source>([^<]*)</source>\s*'
                     r'(?:<comment>[^<]*</comment>\s*)?<translation type="unfinished">(?:[^<]|<numerusform>[^<]*</numerusform>|<numerusform/>)*</translation>')


def replace(m):
    whole = m.group(0)
    if '<comment>' in whole:
        # Keep the translator's comment in place: only the translation changes.
        comment = re.search(r'<comment>[^<]*</comment>', whole).group(0)
        done = finish(FakeMatch(m.group(1), m.group(3), m.group(2)))
        return done.replace('</source>', '</source>\n        ' + comment, 1)
    return finish(FakeMatch(m.group(1), m.group(3), m.group(2)))


class FakeMatch:
    def __init__(self, head, source, numerus):
        self.groups = (head, source, numerus)

    def group(self, i):
        if i == 0:
            return None
        return self.groups[i - 1]


def safe_replace(m):
    result = replace(m)
    return m.group(0) if result is None else result


text = pattern.sub(safe_replace, text)
open(path, 'w', encoding='utf-8').write(text)
if left:
    print(f'{path}: {left} plural texts still to write by hand', file=sys.stderr)
