#!/bin/sh
# The host gives a model's script the job, the panel step and the model's name.
echo "Laid out step $STEP of job $JOB from the model $QXM_MODEL_NAME${1:+: $*}"
