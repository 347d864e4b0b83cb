#pragma once

// The blocks every tab of the account form is made of: the text box with its error look, the
// input filters, the captioned field, the responsive row, section titles, information boxes,
// the card of one repeated row and the red text button.

#include "app/ekranlar/cari/cari_yerlesim.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QLayout>
#include <QList>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvix {

class DpxEtiket;

// Digits, ".", "," and "-" only; anything else is dropped as it is typed or pasted.
class CariSayiSuzgeci : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &metin, int &konum) const override;
};

// Digits only, at most 11 of them: a tax number or a Turkish identity number.
class CariVergiNoSuzgeci : public QValidator {
public:
    using QValidator::QValidator;
    static constexpr int kEnFazla = 11;
    State validate(QString &metin, int &konum) const override;
};

// The letters A to Z (either case), digits and spaces; at most 34 letters and digits. Spaces
// do not count, so an IBAN shown in groups of four always fits whole.
class CariIbanSuzgeci : public QValidator {
public:
    using QValidator::QValidator;
    static constexpr int kEnFazla = 34;
    State validate(QString &metin, int &konum) const override;
};

// The text box of the form: compact, white, rounded, a neutral border that turns blue with the
// focus, light red with an error and red with an error and the focus. One line, or several
// (growing from satir to satir + 3 lines, Enter starting a new line).
struct CariMetinKutusuAyari {
    QString ipucu{};
    int satir = 1;
    bool sayi = false;
    QValidator *suzgec = nullptr; // taken over; replaces the number filter
    QWidget *sonEk = nullptr;     // taken over
};

class DpxSayiSatiri;
struct DpxSayiKurali;

class CariMetinKutusu : public QWidget {
    Q_OBJECT
public:
    using Ayar = CariMetinKutusuAyari;

    explicit CariMetinKutusu(Ayar ayar, QWidget *ust = nullptr);

    QString metin() const;
    // Shows the text as given (no filter) and reports nothing.
    void metinAyarla(const QString &metin);
    void hataAyarla(bool hata);
    bool hata() const { return hata_; }
    bool odakta() const;
    void ipucuAyarla(const QString &ipucu);
    // The editor the user types into: a QLineEdit or a QPlainTextEdit.
    QWidget *editor() const;
    QLineEdit *satirEditoru() const { return satir_; }
    QPlainTextEdit *cokluEditor() const { return coklu_; }

Q_SIGNALS:
    // The user changed the text.
    void duzenlendi(const QString &metin);
    void odakBitti();

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yukseklikAyarla();

    QLineEdit *satir_ = nullptr;
    QPlainTextEdit *coklu_ = nullptr;
    int satirSayisi_ = 1;
    bool hata_ = false;
    bool kendim_ = false; // a text set by the program, not an edit
};

// A captioned field (`_alan`): caption, text box and the line under it, which shows the error in
// red, else the note in grey, else nothing.
class CariAlanBlogu : public QWidget {
    Q_OBJECT
public:
    CariAlanBlogu(const QString &baslik, CariMetinKutusu *kutu, bool zorunlu = false, QString notMetni = {},
                  QWidget *ust = nullptr);

    CariMetinKutusu *kutu() const { return kutu_; }
    void hataAyarla(const std::optional<QString> &hata);
    void notAyarla(const QString &notMetni);
    // A number field's line of what will be saved, under the box and above the note.
    DpxSayiSatiri *sayiSatiriKoy(const DpxSayiKurali &kural);
    // The line under the field as shown now (empty when hidden), and whether it is an error.
    QString altSatir() const;
    bool altSatirHata() const { return hataVar_; }

private:
    void yenile();

    CariMetinKutusu *kutu_;
    QLabel *alt_;
    QString not_;
    std::optional<QString> hata_;
    bool hataVar_ = false;
};

// The responsive row (`_satir`): as many columns of at least enAz pixels as fit, 12 pixels
// apart, every element as wide as a column, wrapping onto further lines.
class CariSatirDuzeni : public CariYerlesim {
public:
    static constexpr int kAra = 12;

    explicit CariSatirDuzeni(int enAz, QWidget *ust = nullptr);

    static int sutunSayisi(int genislik, int enAz, int oge);
    static int sutunGenisligi(int genislik, int sutun);

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int yerlestir(const QRect &alan, bool uygula) const override;

    int enAz_;
};

// A widget holding the elements in a CariSatirDuzeni.
QWidget *cariSatir(const QList<QWidget *> &ogeler, int enAz, QWidget *ust = nullptr);
// The section title (`_bolumBasligi`): bold on the left, sag (an add button) on the right.
QWidget *cariBolumBasligi(const QString &baslik, QWidget *sag = nullptr, QWidget *ust = nullptr);
// The information box (`_bilgi`): grey text on a pale ground across the full width.
QWidget *cariBilgiKutusu(const QString &metin, QWidget *ust = nullptr);
// Small text in one colour, word-wrapped.
QLabel *cariFormYazisi(const QString &metin, QRgb renk, qreal boyut = 12.5, QWidget *ust = nullptr);
// Empties a layout before it is filled again: its widgets hidden at once (never beside the new
// ones for a frame) and deleted later, its inner layouts emptied the same way and deleted.
void cariDuzeniBosalt(QLayout *duzen);

// A flat text button with an icon: red for "Kaldır" and "Resmi kaldır", blue for "Sorgula".
class CariMetinDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    CariMetinDugmesi(const QString &metin, Ikon simge, QRgb renk, std::function<void()> eylem,
                     QWidget *ust = nullptr);

    QString metin() const { return metin_; }
    void eylemAyarla(std::function<void()> eylem);
    bool eylemVar() const { return static_cast<bool>(eylem_); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString metin_;
    Ikon simge_;
    QRgb renk_;
    std::function<void()> eylem_;
};

// A small turning arc: something runs.
class CariCark : public QWidget {
    Q_OBJECT
public:
    explicit CariCark(int boyut = 16, QWidget *ust = nullptr);
    QSize sizeHint() const override { return {boyut_, boyut_}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int boyut_;
    int aci_ = 0;
};

// The card of one repeated row (`_TekrarKarti`): its title and "Kaldır" on the first line, the
// content under it.
class CariTekrarKarti : public QWidget {
    Q_OBJECT
public:
    CariTekrarKarti(const QString &baslik, std::function<void()> kaldir, QWidget *icerik,
                    QWidget *ust = nullptr);

    void baslikAyarla(const QString &baslik);
    QString baslik() const;
    CariMetinDugmesi *kaldirDugmesi() const { return kaldir_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *baslik_;
    CariMetinDugmesi *kaldir_;
};

} // namespace tarvix
