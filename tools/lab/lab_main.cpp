// lab_main.cpp — nubo-lab, the developer's command-line lab: one subcommand per job.
#include "platform/headless/headless.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    UseHeadless();
    (void)argc;
    (void)argv;
    fprintf(stderr, "usage: nubo-lab random|deal|validate|opening-value ...\n");
    return 2;
}
