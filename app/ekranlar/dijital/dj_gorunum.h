#pragma once

#include "app/kit/dpx_pill.h"
#include "app/kit/ikon.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <qcoro/qcorotask.h>

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

class QWidget;

namespace tarvix {
struct DjYetki;
}

// How every agency screen shows the server's codes, dates and amounts. Pure functions without
// state; none fails on ordinary input. They live in a namespace of their own because the bulk
// prices already have a free tarvix::tl.
namespace tarvix::dijital {

// Status codes of posts, plans, profiles, reports …, matched exactly (letter case included).
// A code not listed shows itself ("—" when empty) in the muted grey.
QString durumAdi(const QString &kod);
std::pair<QColor, QColor> durumRenkleri(const QString &kod); // (background, text)
QColor durumZemini(const QString &kod);
QColor durumRengi(const QString &kod);
DpxPill::Veri durumPiliVerisi(const QString &kod);
DpxPill *durumPili(const QString &kod, QWidget *ust = nullptr);

// Social platforms, matched lower-cased; an unknown code shows itself with its first letter
// capitalised (the plain Unicode rule: "i" → "I") on the globe in blue.
QString platformAdi(const QString &kod);
QColor platformRengi(const QString &kod);
Ikon platformIkonu(const QString &kod);

// Content types, matched lower-cased; empty is a post, an unknown code shows as it came.
QString icerikTuruAdi(const QString &kod);

struct DjHizmetTipi {
    QString kod;
    QString etiket;
};
// A client profile's service types, in the order the forms offer them.
const QList<DjHizmetTipi> &djHizmetTipleri();
QString hizmetTipiAdi(const QString &kod); // the label, else the code itself

// The server's "2025-03-05", "2025-03-05 14:07:00" or ISO text with a zone. Without a zone the
// time is local; with one it is UTC and the texts below show its UTC fields as they are.
std::optional<QDateTime> tarihOku(const QString &metin);
// The day tarihOku reads from the text (its UTC day when it has a zone); a date alone is read as
// it stands, without the local time of its midnight, which a page's every row would pay for.
std::optional<QDate> tarihGunu(const QString &metin);
QString tarihAnahtari(const QDate &gun);      // "2025-03-05"
QString tarihSaat(const QString &metin);      // "05.03.2025 14:07", the time left out at 00:00
QString saatMetni(const QString &metin);      // "14:07"; "" when unreadable or midnight
QString ayBasligi(const QString &ayAnahtari); // "2025-03" → "Mart 2025", else unchanged

// An amount in lira: "1.234,50 ₺", a whole amount without decimals ("1.000 ₺").
QString tl(double tutar);

// Whether a screen may show what needs the right (view … manage, with or without "dijital."):
// true while the rights have no value yet, so a read view is not hidden while they load.
bool djYetkiVar(const SaglayiciDurumu<DjYetki> &durum, const QString &anahtar);
// Whether a write control may show: only for a right the server gave (loaded and held).
bool djYazmaYetkisiVar(const SaglayiciDurumu<DjYetki> &durum, const QString &anahtar);

// Irreversible actions ask twice; true only when both dialogs were confirmed. The second dialog
// is not shown when the first is declined or the calling window went away meanwhile.
struct DjTehlikeliOnay {
    QString baslik;
    QString metin;
    QStringList maddeler;
    QString onayEtiketi;
    QString ikinciMetin;
    QString ikinciOnayEtiketi;
    QString ikinciBaslik = QStringLiteral("Emin misiniz?");
};
QCoro::Task<bool> djTehlikeliOnay(QWidget *baglam, DjTehlikeliOnay ayar);

// The address a social account's consent page is opened at: a whole https address, or a path
// of the web panel beginning with "/" (put after the panel's root: the signed-in server's, so the
// stand-in's own page opens on its host, over plain http only when that host is this machine).
// Anything else — plain http, another scheme, a blank answer — is refused, so a server's answer
// never opens a handler or an unencrypted page. The social accounts screen checks its addresses
// here too.
std::optional<QUrl> djBaglantiAdresi(const QString &adres);
std::optional<QUrl> djBaglantiAdresi(const QString &adres, const QUrl &panel);
// The error text when the server's connect address is refused.
QString djBaglantiAdresiHatasi();

} // namespace tarvix::dijital
