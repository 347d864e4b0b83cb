#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

class QLabel;

namespace tarvix {

class DpxDugme;

// The band of a write whose outcome is open, the same on every module's window: an amber strip
// with an optional heading ("Sonuç belirsiz"), the text that says what is known and where to
// look, and only the ways on the owner gives (read it back, the user found it stored, the same
// write again under the same id), which wrap onto a second line in a narrow window rather than
// cut their texts. Hidden while there is nothing open; while a question or a send runs the ways
// on wait. While it shows, the editor that frames it (DpxFormDurumu) holds its fields: the only
// ways on are the band's.
class BelirsizBant : public QFrame {
    Q_OBJECT
public:
    struct Dugme {
        QString etiket;
        QString ad; // the button's object name
        std::function<void()> eylem;
        bool birincil = false;
        // Busy, the button shows the kit's busy mark rather than only waiting.
        bool mesgulGosterir = false;
    };
    struct Ayar {
        QString ad = QStringLiteral("belirsizBandi"); // the band's object name
        QString baslik{};
        QList<Dugme> dugmeler{};
    };

    // The agency's and most windows' three ways on, in this order.
    static inline const QString kSorgula = QStringLiteral("Durumu sorgula");
    static inline const QString kKaydedildiSay = QStringLiteral("Kaydedildi say");
    static inline const QString kTekrarDene = QStringLiteral("Tekrar dene");

    explicit BelirsizBant(Ayar ayar, QWidget *ust = nullptr);

    // The text and the busy state at once; an empty text hides the band.
    void goster(const QString &metin, bool mesgul);
    // Shown, the band holds the editor's fields (so by default); not where its text says that
    // changed input may go now (the write was found not stored).
    void alanlariTut(bool tut);
    // The text alone, the band's visibility left as it is.
    void metinAyarla(const QString &metin);
    QString metin() const;
    bool mesgul() const { return mesgul_; }
    // The button of that object name; none when the band has no such way on.
    DpxDugme *dugme(const QString &ad) const;
    const QList<DpxDugme *> &dugmeler() const { return dugmeler_; }

private:
    QLabel *metin_ = nullptr;
    QList<DpxDugme *> dugmeler_;
    QList<bool> mesgulGosterir_;
    bool mesgul_ = false;
};

} // namespace tarvix
