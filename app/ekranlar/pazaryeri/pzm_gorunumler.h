#pragma once

// The hub's small shared views: pills, the notice band and its tones, the section card, the label
// row, the invoice and accuracy pills, the stale-data band, the copy button and the product
// picture. They read nothing from the server but the picture, which goes through the tokenless
// client with its limits.

#include "app/kit/dpx_pill.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QUrl>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class TokensizIstemci;

using PzmPill = DpxPill;

// A label's colour, size and weight written as a style sheet ("color:#0f172a;font-size:15px;
// font-weight:800;"), set through its palette and font: a style sheet of its own per label costs
// the hub's screens most of their building time. Any other property goes to a style sheet.
void pzmYaziStili(QLabel *etiket, const QString &stil);
// A plain-text label in that colour, pixel size and weight.
QLabel *pzmEtiket(const QString &metin, QRgb renk, int boyut, int agirlik = 400, QWidget *ust = nullptr);
// A plain-text label in such a style.
QLabel *pzmEtiket(const QString &metin, const QString &stil, QWidget *ust = nullptr);
// A plain-text wrapping label with a style sheet of its own (the order windows' texts, whose
// styles say more than colour, size and weight).
QLabel *pzmSarilanYazi(const QString &metin, const QString &stil, QWidget *ust = nullptr);

// An order status pill coloured by the exact status code.
PzmPill *pzmDurumPili(const QString &kod, const QString &metin, QWidget *ust = nullptr);
// The same pill's look, for tables that draw their cells.
DpxPill::Veri pzmDurumPiliVerisi(const QString &kod, const QString &metin);

enum class PzmBantTuru { bilgi, uyari, tehlike, basari, notr };

// A rounded notice band: the tone's icon (or the given one), the text and bullet lines, and an
// optional trailing view.
class PzmBant : public QFrame {
    Q_OBJECT
public:
    PzmBant(const QString &metin, PzmBantTuru tur, QWidget *sonda = nullptr, const QStringList &maddeler = {},
            Ikon ikon = {}, QWidget *ust = nullptr);
    QString metin() const;
    PzmBantTuru tur() const { return tur_; }
    void metinAyarla(const QString &metin);

private:
    PzmBantTuru tur_;
    QLabel *metin_;
};

// The body card of the hub and the channel screens: cerceve white with a light border and
// 14 px corners (its style under the object name ad), and the stack of tab bodies inside the
// border, which the call returns.
QStackedWidget *pzmGovdeKarti(QWidget *cerceve, const QString &ad);

// A section card: icon, title cut to one line, an optional trailing view, then the content.
QWidget *pzmBolum(const QString &baslik, Ikon ikon, QWidget *icerik, QWidget *sonda = nullptr,
                  std::optional<QColor> ikonRengi = std::nullopt, QMargins ic = {14, 10, 14, 14},
                  QWidget *ust = nullptr);
// A label row: the grey label 120 px wide, the value taking the rest; pzmSatirMetin shows a
// selectable text, "—" when empty.
QWidget *pzmSatir(const QString &etiket, QWidget *deger, QWidget *ust = nullptr);
QWidget *pzmSatirMetin(const QString &etiket, const QString &deger, bool kalin = false,
                       QWidget *ust = nullptr);
// The invoice state pill ("—" for an empty key and "yok").
QWidget *pzmFaturaPili(const QString &anahtar, const QString &ipucu = {}, QWidget *ust = nullptr);
// The invoice pill's look; none for an empty key or "yok" (the dash).
std::optional<DpxPill::Veri> pzmFaturaPiliVerisi(const QString &anahtar);
// The finance accuracy pill of "gercek", "kismi", "tahmini" or any other key.
PzmPill *pzmDogrulukRozeti(const QString &anahtar, QWidget *ust = nullptr);
// The accuracy pill's look and tooltip (empty for an unknown key).
std::pair<DpxPill::Veri, QString> pzmDogrulukVerisi(const QString &anahtar);
// The danger band over figures still from an earlier answer, with "Tekrar dene".
PzmBant *pzmEskiVeriBandi(std::exception_ptr hata, std::function<void()> tekrar, const QString &baslik,
                          const QString &detay, QWidget *ust = nullptr);

// A small copy button; disabled with nothing to copy; a copy tells itself by a toast.
class PzmKopyala : public QToolButton {
    Q_OBJECT
public:
    PzmKopyala(QString metin, const QString &ipucu, QWidget *ust = nullptr);

private:
    QString metin_;
};

// A square product thumbnail with rounded corners. Only https addresses, or http ones of the API's
// own host, are loaded, through the tokenless client (its size, time and decode limits); any
// other address, and a picture that does not load, shows the placeholder.
class PzmGorsel : public QWidget {
    Q_OBJECT
public:
    PzmGorsel(Kapsayici &oturum, const QString &url, int boyut, int yaricap = 8, QWidget *ust = nullptr);
    // Whether an address may be loaded at all.
    static bool izinli(const QUrl &adres, const QUrl &api);
    bool resimVar() const { return !resim_.isNull(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    int boyut_, yaricap_;
    QImage resim_;
};

} // namespace tarvix
