/*
 * Takes any text through splitting, preparing and parsing as help pages; the only demand is that
 * it survives.
 */
#include "app/screens/help/markdown_source.h"
#include "tests/fuzz/fuzzer.h"
#include "ui/markdown/markdown_tree.h"

void quarn::fuzz(const QByteArray& input) {
    for (const MarkdownSection& section : splitByHeadings(QString::fromUtf8(input)))
        parseMarkdown(prepareMarkdown(section.content, {{"days", "3"}}));
}
