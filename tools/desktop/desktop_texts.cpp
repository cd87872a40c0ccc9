// desktop_texts.cpp — nubo-desktop-texts: the desktop entry, the software centre's page and the file
// type written from their Swedish templates in every language the catalogues have.
//
// A template (resources/desktop/*.in) is the file as the desktop reads it, its texts in Swedish: the
// keys GenericName, Comment and Keywords of the desktop entry, and the one-line elements summary, p,
// li, caption, keyword and comment of the XML files. Each such text is written in English for every
// language without its own (the desktop's untranslated value), then in Swedish and in each catalogue's
// language under that language's code. The catalogues know the texts by the place "desktop".
#include "platform/language.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char CONTEXT[] = "desktop";
const std::regex DESKTOP_TEXT("^(GenericName|Comment|Keywords)=(.*)$");
const std::regex XML_TEXT("^(\\s*)<(summary|p|li|caption|keyword|comment)>(.*)</\\2>\\s*$");

int Missing;

std::vector<std::string> Lines(const char *path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!in.eof()) fprintf(stderr, "nubo-desktop-texts: cannot read %s\n", path);
    return lines;
}

// The catalogue's text, or the Swedish where it has none (counted, for the check).
std::string InLanguage(const char *code, const std::string &swedish)
{
    const char *text = CatalogueText(code, CONTEXT, swedish.c_str());
    if (!text) {
        Missing++;
        fprintf(stderr, "nubo-desktop-texts: po/%s.po lacks msgctxt \"%s\" msgid \"%s\"\n", code, CONTEXT, swedish.c_str());
        return swedish;
    }
    return text;
}

std::string XmlEscaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// The template's translatable text of a line, or "" for a line that is written as it stands.
std::string TextOf(const std::string &line, bool xml, std::smatch *m)
{
    if (xml ? std::regex_match(line, *m, XML_TEXT) : std::regex_match(line, *m, DESKTOP_TEXT))
        return (*m)[xml ? 3 : 2].str();
    return "";
}

void WriteTranslated(std::ostream &out, const std::string &line, bool xml)
{
    std::smatch m;
    std::string swedish = TextOf(line, xml, &m);
    if (swedish.empty()) {
        out << line << "\n";
        return;
    }
    // The untranslated value first, then one per language: Swedish, then each catalogue but English's.
    std::vector<std::pair<std::string, std::string>> values = {{"", InLanguage(FALLBACK_LANGUAGE, swedish)},
                                                               {SOURCE_LANGUAGE, swedish}};
    for (int c = 0; c < CATALOGUE_COUNT; c++)
        if (strcmp(CATALOGUES[c].code, FALLBACK_LANGUAGE) != 0) values.push_back({CATALOGUES[c].code, InLanguage(CATALOGUES[c].code, swedish)});
    for (auto &[code, text] : values) {
        if (xml) {
            std::string tag = m[2].str(), lang = code.empty() ? "" : " xml:lang=\"" + code + "\"";
            out << m[1].str() << "<" << tag << lang << ">" << (code == SOURCE_LANGUAGE ? text : XmlEscaped(text)) << "</" << tag << ">\n";
        } else {
            out << m[1].str() << (code.empty() ? "" : "[" + code + "]") << "=" << text << "\n";
        }
    }
}

bool IsXml(const char *path) { return strstr(path, ".xml") != nullptr; }

int Write(const char *templatePath, const char *outPath)
{
    std::ostringstream out;
    for (const std::string &line : Lines(templatePath)) WriteTranslated(out, line, IsXml(templatePath));
    std::ofstream file(outPath);
    file << out.str();
    return file.good() ? 0 : 1;
}

void WritePoString(const char *keyword, const std::string &text)
{
    printf("%s \"", keyword);
    for (char c : text) {
        if (c == '"' || c == '\\') putchar('\\');
        putchar(c);
    }
    printf("\"\n");
}

// The templates' texts as entries of the gettext template, each once.
int WriteTemplate(int count, char **paths)
{
    std::vector<std::string> given;
    for (int i = 0; i < count; i++)
        for (const std::string &line : Lines(paths[i])) {
            std::smatch m;
            std::string swedish = TextOf(line, IsXml(paths[i]), &m);
            if (swedish.empty() || std::find(given.begin(), given.end(), swedish) != given.end()) continue;
            given.push_back(swedish);
            WritePoString("msgctxt", CONTEXT);
            WritePoString("msgid", swedish);
            WritePoString("msgstr", "");
            printf("\n");
        }
    return 0;
}

// Every catalogue has every text of the templates.
int Check(int count, char **paths)
{
    std::ostringstream ignored;
    for (int i = 0; i < count; i++)
        for (const std::string &line : Lines(paths[i])) WriteTranslated(ignored, line, IsXml(paths[i]));
    return Missing ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && strcmp(argv[1], "write") == 0) return Write(argv[2], argv[3]);
    if (argc >= 3 && strcmp(argv[1], "pot") == 0) return WriteTemplate(argc - 2, argv + 2);
    if (argc >= 3 && strcmp(argv[1], "check") == 0) return Check(argc - 2, argv + 2);
    fprintf(stderr, "usage: nubo-desktop-texts write TEMPLATE OUT | pot TEMPLATE... | check TEMPLATE...\n");
    return 2;
}
