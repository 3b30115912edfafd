#!/usr/bin/env python3
"""Checks the code beyond what the compiler does.

    scripts/lint.py BUILD [JOBS]

clang-tidy, with the checks of .clang-tidy and every finding an error, runs over each source
of src/, tools/, tests/, fuzz/ and bench/ in the compile database of BUILD, JOBS sources at a
time; clang-format then checks that every C++ source of those folders is formatted as
.clang-format says. Exit status 1 when either finds anything.

A source passes clang-tidy again without being checked when nothing it is made of has
changed since it last passed: the key of a pass is the source preprocessed with its
comments (so its headers and NOLINT comments count), its compile command, .clang-tidy and
the clang-tidy version, and the keys of passes are kept in BUILD/lint-passed/.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECKED_FOLDERS = ('src', 'tools', 'tests', 'fuzz', 'bench')
CXX_SUFFIXES = ('.cpp', '.h')
GENERATED_COUNT = re.compile(r'^[0-9]+ warnings? generated\.$')


def in_checked_folder(path):
    relative = os.path.relpath(path, SOURCE_DIR)
    return relative.split(os.sep)[0] in CHECKED_FOLDERS


def compile_entries(build):
    """The first entry of the database for each checked source, by source path."""
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as database:
        entries = json.load(database)
    sources = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry['directory'], entry['file']))
        if in_checked_folder(path):
            sources.setdefault(path, entry)
    return sources


def preprocess_command(entry):
    """The entry's compile command, writing the preprocessed source to standard output."""
    words = entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])
    command = []
    skip_next = False
    for word in words:
        if skip_next:
            skip_next = False
        elif word == '-o':
            skip_next = True
        elif word != '-c':
            command.append(word)
    return command + ['-E', '-C', '-o', '-']


def pass_key(entry, fixed_inputs):
    preprocessed = subprocess.run(preprocess_command(entry), cwd=entry['directory'],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  check=False)
    if preprocessed.returncode != 0:
        return None  # clang-tidy says what is wrong
    digest = hashlib.sha256(fixed_inputs)
    digest.update(json.dumps(entry, sort_keys=True).encode())
    digest.update(preprocessed.stdout)
    return digest.hexdigest()


def tidy(path, entry, build, passed_dir, fixed_inputs):
    """(key or None, findings); the findings are empty when the source passes."""
    key = pass_key(entry, fixed_inputs)
    if key is not None and os.path.exists(os.path.join(passed_dir, key)):
        return key, ''
    result = subprocess.run(
        ['clang-tidy', '-p', build, '--quiet', '--warnings-as-errors=*',
         os.path.join(entry['directory'], entry['file'])],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    if result.returncode != 0:
        # The count of the compiler's own warnings, all of them in system headers, says
        # nothing.
        findings = ''.join(line for line in result.stdout.decode(errors='replace')
                           .splitlines(keepends=True) if not GENERATED_COUNT.match(line))
        return key, findings or path + ': clang-tidy failed\n'
    if key is not None:
        open(os.path.join(passed_dir, key), 'w', encoding='utf-8').close()
    return key, ''


def run_clang_tidy(build, jobs):
    sources = compile_entries(build)
    passed_dir = os.path.join(build, 'lint-passed')
    os.makedirs(passed_dir, exist_ok=True)
    with open(os.path.join(SOURCE_DIR, '.clang-tidy'), 'rb') as config:
        fixed_inputs = config.read()
    fixed_inputs += subprocess.run(['clang-tidy', '--version'], stdout=subprocess.PIPE,
                                   check=True).stdout
    failed = []
    keys = set()
    done = 0
    print(f'clang-tidy: {len(sources)} sources, {jobs} at a time', flush=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(tidy, path, entry, build, passed_dir, fixed_inputs): path
                   for path, entry in sorted(sources.items())}
        for future in concurrent.futures.as_completed(futures):
            key, findings = future.result()
            keys.add(key)
            done += 1
            if findings:
                failed.append(futures[future])
                sys.stdout.write(findings)
            if sys.stderr.isatty():
                sys.stderr.write(f'\rclang-tidy: {done} of {len(sources)} sources')
    if sys.stderr.isatty():
        sys.stderr.write('\n')
    # Passes no source has any more are forgotten.
    for name in os.listdir(passed_dir):
        if name not in keys:
            os.remove(os.path.join(passed_dir, name))
    if failed:
        print(f'clang-tidy: findings in {len(failed)} of {len(sources)} sources:')
        for path in sorted(failed):
            print('  ' + os.path.relpath(path, SOURCE_DIR))
        return False
    print('clang-tidy: no findings')
    return True


def run_clang_format():
    sources = []
    for folder in CHECKED_FOLDERS:
        for directory, _, names in os.walk(os.path.join(SOURCE_DIR, folder)):
            sources += [os.path.join(directory, name) for name in names
                        if name.endswith(CXX_SUFFIXES)]
    result = subprocess.run(['clang-format', '--dry-run', '-Werror'] + sorted(sources),
                            check=False)
    if result.returncode != 0:
        print('clang-format: sources not formatted as .clang-format says (above)')
        return False
    print(f'clang-format: {len(sources)} sources formatted')
    return True


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit('usage: scripts/lint.py BUILD [JOBS]')
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) == 3 else os.cpu_count()
    tidy_clean = run_clang_tidy(build, jobs)
    format_clean = run_clang_format()
    sys.exit(0 if tidy_clean and format_clean else 1)


if __name__ == '__main__':
    main()
