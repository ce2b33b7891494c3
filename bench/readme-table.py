#!/usr/bin/python3
"""Writes the benchmark's figures (the --json file of selvora_bench) into
README.md as a table, between the lines <!-- bench --> and <!-- /bench -->.

Usage: bench/readme-table.py FIGURES.json [README.md]
"""
import json
import sys


def cell(value, unit):
    return f"{value:.0f} {unit}" if value >= 100 else f"{value:.1f} {unit}"


def table(figures):
    lines = [
        "| figure | what is measured | program | baseline | measured as | ratio | goal |",
        "|---|---|---:|---|---:|---:|---:|",
    ]
    for f in figures:
        unit = f.get("unit", "ms")
        goal = f.get("goal")
        goal_text = ""
        if goal is not None:
            goal_text = f"≤ {goal:g}" + ("" if f.get("within_goal") else " **missed**")
        lines.append(
            f"| `{f['figure']}` | {f.get('label', '')} | {cell(f['project'], unit)} | "
            f"{f['baseline']} | {cell(f['baseline_value'], unit)} | {f['ratio']:.2f} | {goal_text} |"
        )
    return "\n".join(lines)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    readme = sys.argv[2] if len(sys.argv) == 3 else "README.md"
    with open(sys.argv[1], encoding="utf-8") as f:
        figures = json.load(f)
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    start, end = "<!-- bench -->\n", "<!-- /bench -->"
    a = text.find(start)
    b = text.find(end)
    if a < 0 or b < a:
        sys.exit(f"{readme}: no {start.strip()} ... {end} section")
    text = text[: a + len(start)] + table(figures) + "\n" + text[b:]
    with open(readme + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    import os

    os.replace(readme + ".new", readme)


if __name__ == "__main__":
    main()
