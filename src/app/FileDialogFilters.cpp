/*
 * Builds the Open and Save As filter lists. Each entry is a label from the language's Texts
 * section followed by its patterns in brackets, and the list order gives the filter index, counted
 * from 1.
 */
#include "app/FileDialogFilters.h"

#include "app/LanguageTexts.h"

namespace {

QString Filter(const LanguageTexts& texts, const char* key, const char* patterns) {
    return texts.text("Texts", key) + QStringLiteral(" (") + QLatin1String(patterns) + QLatin1Char(')');
}

}  // namespace

QStringList OpenFilters(const LanguageTexts& texts) {
    return {Filter(texts, "SupportedFiles", "*.ico *.cur *.bmp *.png *.jpg *.jpeg *.gif *.wmf"),
            Filter(texts, "IconFiles", "*.ico *.cur"), Filter(texts, "ImageFiles", "*.bmp *.png *.jpg *.jpeg *.gif *.wmf")};
}

QStringList SaveFilters(const LanguageTexts& texts) {
    return {Filter(texts, "IconFiles", "*.ico"), Filter(texts, "BitmapFiles", "*.bmp"),
            Filter(texts, "CursorFiles", "*.cur"), Filter(texts, "PngFiles", "*.png")};
}
