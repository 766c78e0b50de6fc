"""Makes the benchmark tables in a temporary folder and prints each figure beside its target.

A missed target is marked but is no error; a failed run or a wrong deep tree is.
"""

import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RUNS = 5
SEED = 1
INPUT = "src/input.csv"
ENVIRONMENT = {**os.environ, "LC_ALL": "C.UTF-8"}

GROWTH_FACTOR = 4
GROWTH_TARGET = 6.0
MEMORY_TARGET = 3.0
DEPTH = 10_000
DEPTH_STACK_KIB = 256
DEPTH_TARGET_MIB = 64

WORDS = ["lime", "mango", "peach", "cherry"]
LABELS = ["buy", "hold", "sell"]
NUMBERED = [f"v{number}" for number in range(50_000)]


def tall(rng):
    values = rng.choices(WORDS, k=20)
    rule = sum(WORDS.index(values[position]) for position in (2, 7, 11, 16))
    return values + [LABELS[rule % len(LABELS)]]


def noisy(rng):
    return rng.choices(WORDS, k=24) + [rng.choice(LABELS)]


def distinct(rng):
    return rng.choices(NUMBERED, k=5)


def wide(rng):
    return rng.choices(["yes", "no"], k=2001)


# What makes a record, the number of records, and the greatest time as a multiple of gzip's.
TABLES = [(tall, 500_000, 2.0), (noisy, 200_000, 2.5), (distinct, 500_000, 2.0), (wide, 2000, 3.5)]


def write_table(folder, records):
    """Gives the size of the file."""
    path = folder / INPUT
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w") as file:
        file.writelines(",".join(record) + "\n" for record in records)
    return path.stat().st_size


def random_records(make_record, count):
    rng = random.Random(SEED)
    return (make_record(rng) for _ in range(count))


def run(command, folder, stdout=subprocess.DEVNULL, **options):
    return subprocess.run(
        command, cwd=folder, env=ENVIRONMENT, stdout=stdout, check=True, **options
    )


def seconds(command, folder):
    start = time.perf_counter()
    run(command, folder)
    return time.perf_counter() - start


def peak_bytes(program, folder):
    # Asked of time(1), because a child of this process would count this process's memory too.
    return 1024 * int(run(["time", "-f", "%M", program], folder, stderr=subprocess.PIPE).stderr)


def beside(figure, target):
    return f"{figure:.2f} {'<=' if figure <= target else 'MISSES'} {target:.1f}"


def print_row(*cells):
    print("".join(f"{cell:<16}" for cell in cells).rstrip(), flush=True)


def measure_table(program, folder, make_record, count, time_target):
    base, grown = folder / "base", folder / "grown"
    size = write_table(base, random_records(make_record, count))
    write_table(grown, random_records(make_record, count * GROWTH_FACTOR))
    turn = [([program], base), (["gzip", "-1", "-c", INPUT], base), ([program], grown)]
    times = [[seconds(*job) for job in turn] for _ in range(RUNS)]
    own, gzip, own_grown = map(statistics.median, zip(*times))
    print_row(
        make_record.__name__,
        f"{size / 1e6:.1f} MB",
        f"{own:.3f} s",
        beside(own / gzip, time_target),
        beside(own_grown / own, GROWTH_TARGET),
        beside(peak_bytes(program, base) / size, MEMORY_TARGET),
    )


def measure_depth(program, folder, depth):
    write_table(folder, ([a, b, *"c" * depth, "01"[a != b]] for a in "01" for b in "01"))
    tree = (
        'DTree {feature = "root", children = ['
        + 'DTree {feature = "c", children = [' * depth
        + 'DTree {feature = "1", children = [Node "1" "0",Node "0" "1"]},'
        + 'DTree {feature = "0", children = [Node "1" "1",Node "0" "0"]}'
        + "]}" * (depth + 1)
    )
    stack = (DEPTH_STACK_KIB * 1024,) * 2
    start = time.perf_counter()
    result = run(
        [program],
        folder,
        stdout=subprocess.PIPE,
        preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_STACK, stack),
    )
    elapsed = time.perf_counter() - start
    if result.stdout.decode().splitlines()[-1] != tree:
        sys.exit("The deep tree is wrong.")
    memory = beside(peak_bytes(program, folder) / 2**20, DEPTH_TARGET_MIB)
    print(f"\ndepth {depth}, {DEPTH_STACK_KIB} KiB of stack: correct, {elapsed:.2f} s, {memory} MiB")


def main(program, scale="1"):
    program = Path(program).resolve()

    def scaled(count):
        return max(1, round(count * float(scale)))

    if float(scale) != 1:
        print(f"At scale {scale}; the targets are meant for scale 1.")
    with tempfile.TemporaryDirectory() as folder:
        print_row("table", "size", "time", "time / gzip", f"{GROWTH_FACTOR} x rows", "memory / size")
        for make_record, count, time_target in TABLES:
            measure_table(program, Path(folder), make_record, scaled(count), time_target)
        measure_depth(program, Path(folder), scaled(DEPTH))


if __name__ == "__main__":
    main(*sys.argv[1:])
