/*
 * Reports access to script variables that do not exist, ending the scripts for a bad local and
 * only giving a message for a global.
 */
#include "script/variables.h"

#include "engine/text.h"
#include "script/errors.h"

void report_bad_local(int local) {
    abort_scripts(concat("Illegal local variable index ", local));
}

void report_bad_variable(int id, VariableAccess access) {
    // Id -5 is local 4.
    if (id < 0)
        report_bad_local(local_of_variable(id));
    else if (access == VariableAccess::read)
        Scripterr(concat("Cannot read global ", id, ". out of range"));
    else
        Scripterr(concat("Cannot write global", numbertext(id), ". out of range"));
}
