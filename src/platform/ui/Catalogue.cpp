/*
 * Translates the module's Portuguese texts into Spanish or English through two compiled Qt
 * translators; Portuguese itself passes through unchanged. find looks up a whole text. reword
 * falls back to templates: catalogue texts whose %1..%9 places are turned, lazily and once, into
 * anchored regular expressions whose captures recover the values in a concrete message. fillPlaces
 * then writes those values into the translated wording. message tries the whole text first, then
 * each line on its own, keeping the line breaks as written.
 */
#include "platform/ui/Catalogue.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtDebug>
#include <algorithm>
#include <map>

namespace zentro::ui {
namespace {

// A failed load is only warned about; the translator stays empty, and loaded() then reports false
// for its language.
void load(QTranslator& translator, const char* file) {
    if (!translator.load(QString::fromUtf8(file))) {
        qWarning("zentro: the text catalogue %s is missing from the module", file);
    }
}

// The catalogue's Portuguese texts, read from the Spanish source kept beside the compiled
// catalogues (both sources hold the same texts).
QStringList catalogueSources() {
    QFile file(QStringLiteral(":/i18n/sources/zentro_es.ts"));
    QStringList sources;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("zentro: the text catalogue's source is missing from the module");
        return sources;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            // Every source element is collected, including those without places; templates()
            // filters them out.
            sources << xml.readElementText();
        }
    }
    return sources;
}

const QRegularExpression& placeMark() {
    // Only a single digit from 1 to 9 counts as a place, so %10 reads as place 1 followed by a
    // literal 0.
    static const QRegularExpression mark(QStringLiteral("%([1-9])"));
    return mark;
}

qsizetype lettersIn(const QString& text) {
    // Only letters count, so digits, blanks and punctuation do not make a template more specific.
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Writes the values into the places of a wording; a value is never read for places.
QString fillPlaces(const QString& wording, const std::map<int, QString>& values) {
    QString filled;
    qsizetype from = 0;
    for (auto it = placeMark().globalMatch(wording); it.hasNext();) {
        const auto match = it.next();
        filled += wording.mid(from, match.capturedStart() - from);
        const auto value = values.find(match.captured(1).toInt());
        // A place with no value is left as its mark; for instance %3 stays %3 when only places 1
        // and 2 were captured.
        filled += value != values.end() ? value->second : match.captured();
        from = match.capturedEnd();
    }
    return filled + wording.mid(from);
}

}  // namespace

Catalogue::Catalogue() {
    load(spanish_, ":/i18n/zentro_es.qm");
    load(english_, ":/i18n/zentro_en.qm");
}

const QTranslator* Catalogue::translator(Language language) const {
    switch (language) {
        case Language::Spanish:
            return &spanish_;
        case Language::English:
            return &english_;
        case Language::Portuguese:
            break;
    }
    // Portuguese has no translator; the null return tells callers to pass the text through.
    return nullptr;
}

bool Catalogue::loaded(Language language) const {
    const QTranslator* chosen = translator(language);
    // Portuguese always counts as loaded; the other languages count only when their translator
    // holds texts.
    return chosen == nullptr || !chosen->isEmpty();
}

std::optional<QString> Catalogue::find(Language language, const QString& portuguese) const {
    const QTranslator* chosen = translator(language);
    if (chosen == nullptr) {
        return portuguese;
    }
    // Comes after the Portuguese case, so an empty text comes back empty in every language without
    // asking the translator for an empty key.
    if (portuguese.isEmpty()) {
        return QString();
    }
    // An empty result means the catalogue lacks the key; returning nothing lets reword go on to
    // the templates.
    const QString found = chosen->translate(kContext, portuguese.toUtf8().constData());
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found;
}

QString Catalogue::text(Language language, const QString& portuguese) const {
    return find(language, portuguese).value_or(portuguese);
}

const std::vector<Catalogue::Template>& Catalogue::templates() const {
    // Built only once, even with concurrent callers; the mutable members let a const catalogue
    // fill them on first use.
    std::call_once(templatesRead_, [this] {
        for (const QString& source : catalogueSources()) {
            QString pattern;
            qsizetype from = 0;
            QString fixed;
            for (auto it = placeMark().globalMatch(source); it.hasNext();) {
                const auto match = it.next();
                const QString words = source.mid(from, match.capturedStart() - from);
                // The fixed words are escaped, and each place becomes a lazy named group v<n>, so
                // a source such as "A %1 B %2" yields escaped "A ", group v1, escaped " B ", group
                // v2.
                pattern += QRegularExpression::escape(words) +
                           QStringLiteral("(?<v%1>.*?)").arg(match.captured(1));
                fixed += words;
                from = match.capturedEnd();
            }
            // A text without places, or one that is little more than its places, is no
            // pattern: it would take any message for its own. A value never spans lines, so
            // the lines of a longer message are worded each on its own.
            if (from == 0 || lettersIn(fixed + source.mid(from)) < 3) {
                continue;
            }
            pattern += QRegularExpression::escape(source.mid(from));
            templates_.push_back({source,
                                  QRegularExpression(QRegularExpression::anchoredPattern(pattern)),
                                  lettersIn(fixed + source.mid(from))});
        }
        // Templates with more letters are tried first, so a match with 10 fixed letters beats one
        // with 4; the stable sort keeps the catalogue's order among equal counts.
        std::stable_sort(
            templates_.begin(), templates_.end(),
            [](const Template& a, const Template& b) { return a.fixedLength > b.fixedLength; });
    });
    return templates_;
}

std::optional<QString> Catalogue::fillTemplate(Language language, const QString& portuguese) const {
    for (const Template& candidate : templates()) {
        // The pattern is anchored, so the template must cover the whole message, not just part of
        // it.
        const auto match = candidate.pattern.match(portuguese);
        if (!match.hasMatch()) {
            continue;
        }
        const auto wording = find(language, candidate.source);
        if (!wording) {
            // The first matching template decides: if its wording is missing in the language, no
            // later template is tried.
            return std::nullopt;
        }
        std::map<int, QString> values;
        // Values are keyed by the place number taken from the group name, so they land correctly
        // even when the translation orders the places differently, such as %2 before %1.
        for (const QString& name : candidate.pattern.namedCaptureGroups()) {
            if (name.startsWith(QLatin1Char('v'))) {
                values[name.mid(1).toInt()] = match.captured(name);
            }
        }
        return fillPlaces(*wording, values);
    }
    return std::nullopt;
}

std::optional<QString> Catalogue::reword(Language language, const QString& portuguese) const {
    if (auto whole = find(language, portuguese)) {
        return whole;
    }
    return fillTemplate(language, portuguese);
}

QString Catalogue::message(Language language, const QString& portuguese) const {
    if (auto whole = reword(language, portuguese)) {
        return *whole;
    }
    // Each line on its own, its break kept as written (some services break with a bare CR).
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString worded;
    qsizetype from = 0;
    const auto wordLine = [&](qsizetype end) {
        const QString line = portuguese.mid(from, end - from);
        worded += reword(language, line).value_or(line);
    };
    for (auto it = lineBreak.globalMatch(portuguese); it.hasNext();) {
        const auto match = it.next();
        wordLine(match.capturedStart());
        worded += match.captured();
        from = match.capturedEnd();
    }
    // Without a break the whole text has already failed to match, so it is returned as written.
    if (from == 0) {
        return portuguese;
    }
    // The last line, after the final break, is reworded here.
    wordLine(portuguese.size());
    return worded;
}

const Catalogue& moduleCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

QString translated(Language language, const QString& portuguese) {
    return moduleCatalogue().text(language, portuguese);
}

QString translatedMessage(Language language, const QString& portuguese) {
    return moduleCatalogue().message(language, portuguese);
}

}  // namespace zentro::ui
