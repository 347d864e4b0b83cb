#pragma once

// Small pieces the settings forms share: the locked field (a value the viewer may not change or
// see, with the reason on its lock), the password input (hidden, with a show toggle, taken exactly
// as typed), the red error box, the date field and the multi-line input with its counter.

#include "app/kit/dpx_girdi.h"

#include <QDate>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace tarvix {

class DpxDugme;

// A grey box with the value and a lock whose tooltip says why it is locked.
class AyKilitliAlan : public QWidget {
    Q_OBJECT
public:
    AyKilitliAlan(const QString &metin, const QString &neden, QWidget *ust = nullptr);
    QString metin() const;
    QString neden() const { return neden_; }

private:
    QLabel *metin_;
    QString neden_;
};

// A wrapping plain-text label of the forms in that colour and pixel size, semi-bold when kalin.
QLabel *ayFormEtiketi(const QString &metin, QRgb renk, qreal boyut = 12, bool kalin = false);

// A password input: hidden, 128 characters at most, a show/hide toggle.
DpxGirdi *aySifreGirdisi(DpxGirdi::Ayar ayar = {}, QWidget *ust = nullptr);

// A rounded red box with a message; hidden while the message is empty.
class AyHataKutusu : public QWidget {
    Q_OBJECT
public:
    explicit AyHataKutusu(QWidget *ust = nullptr);
    void mesajAyarla(const QString &mesaj);
    QString mesaj() const;

private:
    QLabel *metin_;
};

// A 38 px box with the date as DD.MM.YYYY or "Tarih seçin"; a click asks the kit's date picker
// (a hundred years back, five ahead), a small button clears it.
class AyTarihAlani : public QWidget {
    Q_OBJECT
public:
    using Soru = std::function<void(AyTarihAlani *)>;
    AyTarihAlani(std::optional<QDate> tarih, std::function<void(std::optional<QDate>)> degisti,
                 QWidget *ust = nullptr);
    const std::optional<QDate> &tarih() const { return tarih_; }
    // Sets the date as the user would (reports it).
    void sec(std::optional<QDate> tarih);
    QSize sizeHint() const override { return {200, 38}; }

protected:
    void mousePressEvent(QMouseEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void sor();
    std::optional<QDate> tarih_;
    std::function<void(std::optional<QDate>)> degisti_;
    DpxDugme *temizle_;
};

// A text input of 2 to 5 lines, at most 2000 characters, with a counter.
class AyCokSatirGirdi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnFazla = 2000;
    explicit AyCokSatirGirdi(const QString &metin = {}, QWidget *ust = nullptr);
    QString metin() const;
    void setMetin(const QString &metin);
    QPlainTextEdit *alan() const { return alan_; }

private:
    void say();
    QPlainTextEdit *alan_;
    QLabel *sayac_;
};

} // namespace tarvix
