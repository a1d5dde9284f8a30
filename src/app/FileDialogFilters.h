#pragma once
// The name filters of the Open and Save As dialogs, named in the current
// language ([Texts] SupportedFiles, IconFiles, ImageFiles, BitmapFiles, CursorFiles, PngFiles). Their
// order is what the settings remember as the filter index, from 1.
#include <QStringList>

class LanguageTexts;

// 1 every file Open reads, 2 icons and cursors, 3 pictures.
QStringList OpenFilters(const LanguageTexts& texts);
// 1 icons, 2 bitmaps, 3 cursors, 4 PNG pictures.
QStringList SaveFilters(const LanguageTexts& texts);
