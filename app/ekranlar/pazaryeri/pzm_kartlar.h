#pragma once

// The hub's state cards and controls over the kit: what a tab shows while it loads or after it
// failed (the error decides the card), the info and coming-soon cards, the hub's button, the
// confirmation, the web-panel opener and the money text.

#include "app/kit/dpx_dugme.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

// A centred icon, title and text with buttons; compact: smaller and without the card frame.
QWidget *pzmBilgiKarti(Ikon ikon, QRgb renk, const QString &baslik, const QString &metin,
                       QList<QWidget *> dugmeler, bool kompakt = false, QWidget *ust = nullptr);

// The card of a view's state: the spinner while hata is empty; otherwise the card the error's
// kind names (route missing, no profit right, no right, not found, not now, soon, failed), with
// "Web panelinde aç" and "Tekrar dene" where its row offers them.
QWidget *pzmDurumKarti(std::exception_ptr hata, std::function<void()> tekrar = {},
                       const QString &webYolu = {}, bool kompakt = false, QWidget *ust = nullptr);
// The title and the buttons the state card shows for an error (for tests).
struct PzmDurumSecimi {
    QString baslik;
    bool web = false, tekrar = false;
};
PzmDurumSecimi pzmDurumSecimi(std::exception_ptr hata);

// "<bölüm> · yakında" with the standard or the given explanation and the web link.
QWidget *pzmYakindaKarti(const QString &bolum, const QString &aciklama, const QString &webYolu,
                         QWidget *ust = nullptr);

// The hub's button: no action means disabled, with its reason as the tooltip; else the hint.
DpxDugme *pzmDugme(const QString &etiket, Ikon ikon, std::function<void()> eylem,
                   const QString &kapaliNeden = {}, const QString &ipucu = {}, QWidget *ust = nullptr);

// The hub's filter chip: a capsule with a semi-bold label and, when given, a count (shown whatever
// its value); selected, it takes the given colour with white text.
class PzmCip : public QAbstractButton {
    Q_OBJECT
public:
    PzmCip(QString etiket, std::optional<qint64> sayi, bool secili, QColor renk, std::function<void()> eylem,
           const QString &ipucu = {}, QWidget *ust = nullptr);
    bool secili() const { return secili_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString sayiMetni() const { return sayi_ ? QString::number(*sayi_) : QString(); }
    QString etiket_;
    std::optional<qint64> sayi_;
    bool secili_;
    QColor renk_;
};

// The confirmation: true only for the confirm button.
QCoro::Task<bool> pzmOnay(QWidget *baglam, QString baslik, QString onayEtiketi, QString metin = {},
                          QStringList maddeler = {}, bool tehlike = false);

// Runs after the current frame.
void pzmSonra(QObject *baglam, std::function<void()> is);
// A sign-in or right refusal (401, 403).
bool pzmKapiReddi(std::exception_ptr hata);
// A web-panel path the program may open (siteyiAc accepts it); blank or refused: false.
bool pzmWebAcilabilir(const QString &yol);
// Opens a web-panel path in the browser, only through siteyiAc; a blank or refused one is ignored.
void pzmWebAc(const QString &yol);
// "1.234,50 ₺"; "—" without an amount.
QString pzmTutar(std::optional<double> tutar);
// An expense with its minus, "-12,50 ₺" (whatever sign the server gave it); one that rounds to
// nothing shows none, "0,00 ₺": a day or a month without it has no expense to subtract. Without
// simge the bare number, for a table whose heading names the currency.
QString pzmGider(double tutar, bool simge = true);

} // namespace tarvix
