#!/bin/sh
# Checks the include rules between folders of a source tree and names every break it finds:
#   - engine modules (engine/<module>/, sub-folders included) never include each other in a circle;
#   - nothing under engine/ includes game/;
#   - nothing under game/core/ includes another game folder.
# Needs only a POSIX shell, grep, sort and awk, so it runs on a fresh machine.
# Usage: check_includes.sh SOURCE_ROOT      exit 0 when the rules hold, 1 when one is broken, 2 on bad use.
set -eu

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: check_includes.sh SOURCE_ROOT (a folder holding engine/ and game/)" >&2
  exit 2
fi
cd "$1"
folders=""
for folder in engine game; do
  [ -d "$folder" ] && folders="$folders $folder"
done
if [ -z "$folders" ]; then
  echo "check_includes: $1 holds neither engine/ nor game/" >&2
  exit 2
fi

# One line per include: <file>:#include "<path>". grep exits 1 when nothing matches, which is no error here.
# shellcheck disable=SC2086  # $folders is a list of plain folder names
includes=$(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' --include='*.h' --include='*.hpp' \
  --include='*.cpp' $folders | sort -u) || [ $? -eq 1 ]

printf '%s\n' "$includes" | awk '
function visit(module,    i, next_module) {
    state[module] = "open"
    stack[++depth] = module
    for (i = 1; i <= edges[module]; i++) {
        next_module = edge[module, i]
        if (state[next_module] == "open") report_circle(next_module)
        else if (state[next_module] == "") visit(next_module)
    }
    depth--
    state[module] = "done"
}
function report_circle(start,    i, first, path, why, from, to) {
    for (i = depth; i >= 1; i--)
        if (stack[i] == start) { first = i; break }
    path = ""
    why = ""
    for (i = first; i <= depth; i++) {
        from = stack[i]
        to = i < depth ? stack[i + 1] : start
        path = path "engine/" from " -> "
        why = why "\n    " example[from, to]
    }
    print "engine modules include each other in a circle: " path "engine/" start why
    broken++
}
{
    colon = index($0, ":")
    file = substr($0, 1, colon - 1)
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/".*$/, "", included)
    if (included == "") next
    files[file] = 1
    n = split(file, f, "/")
    m = split(included, g, "/")
    if (f[1] == "engine" && g[1] == "game") {
        print "engine includes game: " file " includes " included
        broken++
    }
    if (f[1] == "game" && f[2] == "core" && n >= 3 && g[1] == "game" && m >= 3 && g[2] != "core") {
        print "game/core includes another game folder: " file " includes " included
        broken++
    }
    # Files at the root of engine/ (the boot sequence) belong to no module.
    if (f[1] == "engine" && n >= 3 && g[1] == "engine" && m >= 3 && f[2] != g[2]) {
        if (!((f[2], g[2]) in example)) {
            example[f[2], g[2]] = file " includes " included
            edge[f[2], ++edges[f[2]]] = g[2]
            if (!(f[2] in known)) { known[f[2]] = 1; order[++modules] = f[2] }
        }
    }
}
END {
    for (i = 1; i <= modules; i++)
        if (state[order[i]] == "") visit(order[i])
    checked = 0
    for (file in files) checked++
    if (broken > 0) {
        print broken " include rule(s) broken; game/README.md says where each kind of code belongs"
        exit 1
    }
    print "include rules hold: " checked " files checked"
}
' >&2
