# Reads a program's command line from its own help (CLI11's layout), so that the manual pages
# and the completion are checked against what the programs accept. Sourced by the tests.

# The long options a command lists, one a line: help_options PROGRAM [COMMAND...]
help_options() {
  "$@" --help | awk '/^ +-/ { print $1 }' | tr ',' '\n' | grep '^--' | sort -u
}

# The subcommands a command lists, one a line: help_subcommands PROGRAM [COMMAND...]
help_subcommands() {
  "$@" --help | awk '/^Subcommands:$/ { s = 1; next } /^[^ ]/ { s = 0 } s && /^ +[a-z]/ { print $1 }' |
    sort -u
}
