#pragma once

// The small controls of the contract screens: the rich-text input with its tool row, the date
// input with its calendar, the multi-line input, the icon button, the notice box and the strip
// that reports a failed refresh over older data.

#include "app/ekranlar/teklif/tkl_parcalar.h"

#include <QDate>
#include <QFont>
#include <QMargins>
#include <QPlainTextEdit>
#include <QWidget>

class QLabel;

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class TklZenginDenetci;

// A multi-line field over the quote markup with "Kalın", "İtalik", "Madde işaretli liste" and
// "Numaralı liste" above it (8 to 14 lines high).
class ZenginGirdi : public QWidget {
    Q_OBJECT
public:
    ZenginGirdi(const QString &isaretleme, const QString &anahtar, QWidget *ust = nullptr);

    QPlainTextEdit *girdi() const { return girdi_; }
    QString metin() const;
    // The controller over the text and its selection, as the tool buttons see it.
    TklZenginDenetci denetci() const;
    void sar(const QString &isaret);
    void listele(bool numarali);

private:
    void uygula(const TklZenginDenetci &d);

    QPlainTextEdit *girdi_;
};

namespace sz {

// The look of the multi-line inputs: dense, a thin light border, the pale ground when locked.
QString cokSatirSusu(bool kilitli = false);

// A multi-line field of 2 to 4 lines; read-only, unfocusable and pale when locked.
class CokSatir : public QPlainTextEdit {
    Q_OBJECT
public:
    CokSatir(const QString &metin, bool kilitli, const QString &ipucu = {}, QWidget *ust = nullptr);
    void kilitAyarla(bool kilitli);
    bool kilitli() const { return kilitli_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool kilitli_ = false;
};

// A compact icon button (at least 30 × 30, a 13 px icon) with its tooltip: disabled and grey
// without an action.
TklSimgeDugme *ikonDugme(Ikon simge, const QString &ipucu, std::function<void()> eylem = {},
                         std::optional<QRgb> renk = std::nullopt, QWidget *ust = nullptr);

// A chip of a row of choices (tabs, kinds, categories): the chosen one primary, sec on a press.
DpxDugme *cip(const QString &etiket, bool secili, std::function<void()> sec, const QMargins &ic,
              const QString &nesneAdi);

// A plain label in the theme's font at the given size and weight, its colour by a style sheet.
QLabel *etiket(const QString &metin, qreal boyut, QRgb renk, QFont::Weight agirlik = QFont::Normal);

// The notice of the contract screens: red when serious, amber otherwise.
TklUyari *uyari(const QString &metin, bool ciddi, const QString &anahtar = {}, QWidget *ust = nullptr);

// The picker's days: 1 January fifty years back to 31 December fifty years ahead.
std::pair<QDate, QDate> tarihAraligi(const QDate &bugun);
// The day the picker starts on: the field's own date when it holds one, else today.
QDate tarihBaslangici(const QString &metin, const QDate &bugun);

// A date typed as GG.AA.YYYY, with "Takvimden seç" while not locked; any text can be typed and
// is checked only when the form is saved.
class TarihGirdi : public QWidget {
    Q_OBJECT
public:
    TarihGirdi(const QString &metin, bool kilitli, const QString &anahtar, QWidget *ust = nullptr);

    QString metin() const;
    void metinAyarla(const QString &metin);
    void kilitAyarla(bool kilitli);
    bool kilitli() const { return kilitli_; }
    DpxGirdi *girdi() const { return girdi_; }
    QWidget *takvimDugmesi() const { return takvim_; }
    // Opens the picker; a chosen day is written as DD.MM.YYYY.
    void takvimiAc();
    // What the picker asks; tests answer it themselves.
    using Secici = std::function<QCoro::Task<std::optional<QDate>>(QWidget *baglam, QDate ilk, QDate enAz,
                                                                   QDate enFazla)>;
    static void seciciAyarla(Secici secici);

Q_SIGNALS:
    void degisti(const QString &metin);

private:
    DpxGirdi *girdi_;
    QWidget *takvim_;
    bool kilitli_ = false;
};

} // namespace sz

// "Liste yenilenemedi, eski veri gösteriliyor: " and the error, with "Yeniden dene".
class TklYenilemeHatasi : public TklUyari {
    Q_OBJECT
public:
    TklYenilemeHatasi(const QString &hata, std::function<void()> yenidenDene, QWidget *ust = nullptr);
    static QString metin(const QString &hata);
};

} // namespace tarvix
