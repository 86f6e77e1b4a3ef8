#!/usr/bin/env bash
# The bash completion of rovek-cli as bash runs it: registered for the command, and for
# each case the words typed give the offers listed (sorted, directories with a slash).
set -euo pipefail
source /usr/share/bash-completion/bash_completion
source "$1"
complete -p rovek-cli | grep -q -- '-F _rovek_cli'

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
touch body.db useky.du sada.dat vlaky.csv prace.rovek jine.txt
mkdir sady

# The offers for the words of a command line whose last word is being completed.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _rovek_cli rovek-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local offer
  for offer in "${COMPREPLY[@]}"; do
    [ -d "$offer" ] && offer+=/
    echo "$offer"
  done | sort | paste -sd ' '
}

failed=0
while IFS='|' read -r words expected; do
  read -ra typed <<<"$words"
  [[ -z $words || $words == *' ' ]] && typed+=('')  # a word begun but empty
  actual=$(offers rovek-cli "${typed[@]}")
  if [ "$actual" != "$expected" ]; then
    echo "rovek-cli $words: offered '$actual', expected '$expected'"
    failed=1
  fi
done <<'CASES'
|--help --version batch budget charge help import-timetable route rules
b|batch budget
budget --|--db --du --help --json --rules
budget |prace.rovek sady/ vlaky.csv
r|route rules
batch --|--db --du --help --rules
batch |sady/ vlaky.csv
batch --db |body.db sady/
batch --du |sady/ useky.du
batch --db=|body.db sady/
charge |prace.rovek sady/
rules --rules |sada.dat sady/
rules --save-dir |sady/
rules --|--help --json --rules --save-dir
route --c|--cheapest --config
route --train |
help |batch budget charge import-timetable route rules
import-timetable --w|--weight-freight --weight-passenger
import-timetable -o |prace.rovek sady/
help batch |
CASES
exit $failed
