#pragma once

#include "export/ExportedProject.h"

namespace quorvel {

// The heading of an interview in a document: its name, or a mark for the tiles of no interview.
QString interviewHeading(const ExportedInterview& interview);
// "2024-01-02 · category · comment", the parts the interview has; empty for no interview.
QString interviewDetails(const ExportedInterview& interview);

} // namespace quorvel
