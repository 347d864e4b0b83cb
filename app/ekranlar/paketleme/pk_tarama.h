#pragma once

// How the packing station takes a barcode reader's input: the reader detector over single key
// presses, the trap that takes a reader's code away from an open dialog, and the cleaning of a
// scanned text. The detector over a field's changes is the stations' shared OkuyucuHizi
// (app/ekranlar/ortak/tarama_girdisi.h).

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

// The text without the spaces, tabs, CRs and LFs at its ends; inner characters stay.
QString barkodTemizle(const QString &metin);
// A code a reader set to the US layout typed while the system used the Turkish Q layout, turned
// back into what the reader meant; text with none of the characters only Turkish Q makes stays.
QString trQDuzelt(const QString &metin);

// Tells a reader from a person by the gaps between single key presses: a reader's come less than
// 40 ms apart and its Enter at most 200 ms after the last character. Times are milliseconds of a
// steady clock.
class TaramaAlgilayici {
public:
    static constexpr qint64 kHizliMs = 40;
    static constexpr int kHizliAralik = 3;
    static constexpr int kEnAzKarakter = 4;
    static constexpr qint64 kYeniKodMs = 400;
    static constexpr qint64 kEnterMs = 200;

    void karakter(QChar c, qint64 an);
    // The code when a reader typed it and pressed Enter now; none otherwise. Starts anew either way.
    std::optional<QString> enter(qint64 an);
    void sifirla();
    bool okuyucuGibi() const;

private:
    QString metin_;
    std::optional<qint64> son_;
    int hizli_ = 0;
};

// Watches every key press of the application while its dialog is shown: a code typed at reader
// speed and ended with Enter is taken away from the dialog (so the reader's Enter cannot press
// its default button) and goes to the scan handler, or sounds the error beep when there is none.
// A person's Enter and every character still reach the dialog.
class TaramaKapani : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<qint64()>;

    TaramaKapani(QWidget *pencere, std::function<void(const QString &)> okutuldu = {},
                 std::function<void()> hataBipi = {});
    ~TaramaKapani() override;

    // Milliseconds of a steady clock; tests put their own.
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void dinle(bool acik);

    QPointer<QWidget> pencere_;
    std::function<void(const QString &)> okutuldu_;
    std::function<void()> hataBipi_;
    Saat saat_;
    TaramaAlgilayici algilayici_;
    bool dinliyor_ = false;
};

} // namespace tarvix
