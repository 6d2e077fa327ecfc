#pragma once

#include <QString>

// Small text and path functions shared by the whole program. Paths use "/"
// as the folder separator; a path is absolute when it begins with "/".

// The text in the user's language, from the translations installed for
// the program (context "Zentrel"); the text itself when there are none, as
// on the command line. For words that reach it at run time, each of which
// is listed for the translators in TextHelpers.cpp; fixed texts use tr() or
// QCoreApplication::translate where they are written.
QString Translate(const QString& text);
// Whether a connection captioned `lineCaption` is one that a run looking
// for `wanted` follows: any connection for "", else the same text without
// regard to case. The junction words YES and NO also match their
// translation, so a flow captioned in another language still runs.
bool CaptionSelects(const QString& lineCaption, const QString& wanted);
// A caption as the flow file keeps it: the translation of YES or NO (in any
// case) becomes the English word, so the file reads the same in every
// language; any other caption stays as typed.
QString BranchCaptionForFile(const QString& typed);
// The folder with a "/" appended unless it ends with one already (so ""
// becomes "/"). Kept under its old name, which callers know it by.
QString AddBackslash(const QString& folder);
bool FileExists(const QString& path);
QString GetFolder(const QString& path);
QString GetFileName(const QString& path);
// Whether the running program may create files in the folder, judged by its
// effective user as the file system will judge the writes.
bool CanWriteIn(const QString& folder);

// An existing path for a flow named on the command line or in a statement,
// tried as given when absolute, then behind currentFolder; "" when neither
// exists. File names compare without regard to case (an exact match first).
QString ResolveFlowPath(const QString& name, const QString& currentFolder);

// The path of an existing file whose folder part is as given and whose file
// name equals the given one, exactly or else without regard to case; "" when
// there is none.
QString FindFileNoCase(const QString& path);

bool ReplaceFirst(QString& text, const QString& search, const QString& replacement);
QString ReplaceAll(QString text, const QString& search, const QString& replacement);
QString EncodeNewlines(const QString& text);
QString DecodeNewlines(const QString& text);
QString StripQuotes(const QString& text);

inline constexpr char kCrLf[] = "\r\n";

// The program's name in window titles and message boxes.
QString ProgramTitle();
