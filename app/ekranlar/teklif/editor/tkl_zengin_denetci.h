#pragma once

// The formatting of a rich-text field's markup, with no widget of its own: the text and its
// selection, wrapping the selection in a marker (bold, italic) or taking it off, turning lines
// into bullet or numbered lines and back, and the ranges a highlighter styles. The quote editor's
// field uses it over a QPlainTextEdit; the contract screens can use it with another input.

#include <QList>
#include <QString>

namespace tarvix {

class TklZenginDenetci {
public:
    // What a highlighter draws in a line: a marker (light grey-blue), bold or italic text.
    enum class Bicim { isaret, kalin, italik };
    struct Parca {
        int bas = 0;
        int uzunluk = 0;
        Bicim bicim = Bicim::isaret;
        bool operator==(const Parca &) const = default;
    };

    TklZenginDenetci() = default;
    explicit TklZenginDenetci(QString metin) : metin_(std::move(metin)) {}

    const QString &metin() const { return metin_; }
    // No caret (the field never had the focus) until a selection is set.
    bool secimGecerli() const { return gecerli_; }
    int secimBasi() const { return bas_; }
    int secimSonu() const { return son_; }
    void ayarla(QString metin) {
        metin_ = std::move(metin);
        gecerli_ = false;
    }
    void secimAyarla(int bas, int son);
    void secimiKaldir() { gecerli_ = false; }

    // Wraps the selection in the marker, or takes the marker off a selection that starts and
    // ends with it; without a caret the marker goes twice to the end.
    void sar(const QString &isaret);
    // The lines the selection touches become bullet (or numbered) lines, or plain lines again
    // when every one is of that kind already; the caret ends after the block.
    void listele(bool numarali = false);

    // The styled ranges of one line: its bold and italic runs with their markers.
    static QList<Parca> parcalar(const QString &satir);

private:
    QString metin_;
    int bas_ = 0;
    int son_ = 0;
    bool gecerli_ = false;
};

} // namespace tarvix
