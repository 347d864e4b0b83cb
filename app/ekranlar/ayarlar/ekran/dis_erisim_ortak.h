#pragma once

// What the outside-access pages (web service, AI connections, business partners) share: a settings
// page over one document read through the envelope client, with the write runner that toasts the
// server's message and reads the document again, the rows whose write runs (busy, their actions
// replaced by a small spinner), and the questions a test may answer in place of the user.

#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sor.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QLabel;

namespace tarvix {

class BekleyenYazmalar;
class DpxDurumAlani;
class Kapsayici;
struct ModulHataKurallari;

// The failure of an outside-access write on the uncertain-write flow: the envelope client's record
// under its own table.
class DisHata : public ModulHatasi {
public:
    explicit DisHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}
    static const ModulHataKurallari &kurallar();
    // Whatever was caught: a module record as it is, anything else without a text of its own
    // (shown as the general failure).
    static DisHata den(const std::exception &hata);
};

// A write that must not double: POST under the request id, the whole envelope back; failures as
// DisHata (marked open when the outcome is).
QCoro::Task<Json> disZarfGonder(ModulAktarim aktarim, QString yol, Json govde, QString kimlik);

// An answer with its failure held for the caller, who looks at it once it knows it still stands:
// the document (or the write's whole envelope), or none and the failure.
using DisYanit = IstekYaniti<Json>;
// A read through the envelope client.
QCoro::Task<DisYanit> disOku(Kapsayici &oturum, QString yol, QList<std::pair<QString, QString>> sorgu = {});
// A write that must not double, through disZarfGonder under the request id.
QCoro::Task<DisYanit> disZarfYaz(Kapsayici &oturum, QString yol, Json govde, QString kimlik);

// A row's write that repeating does no harm (no request id), as the shared row action: the row
// marked busy and drawn so while the POST runs through the envelope client, then unmarked and drawn
// again, and the server's message toasted or the failure shown in the error box under the title. sayfa: the
// page or window the row stands on, with its busy rows and its drawing; satir: none for no row.
struct DisSatirSayfasi {
    QWidget *sayfa;
    QSet<qint64> *mesgul;
    std::function<void()> ciz;
};
enum class DisYazim {
    yapilmadi, // the row was busy already: nothing went
    gitti,     // the page went before the answer
    basarisiz,
    tamam
};
QCoro::Task<DisYazim> disSatirYaz(DisSatirSayfasi sayfa, Kapsayici &oturum, std::optional<qint64> satir,
                                  QString yol, Json govde, QString hataBasligi);

// The confirmation and the one-line prompt, replaceable by tests.
using DisOnay =
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString dugme, DpxOnayAyari ayar)>;
using DisSor =
    std::function<QCoro::Task<std::optional<QString>>(QWidget *baglam, QString baslik, QString ipucu)>;

class DisSayfa : public AyarlarIskelet {
    Q_OBJECT
public:
    DisSayfa(Kapsayici &oturum, Ayar ayar, QString yol, QWidget *ust = nullptr);
    ~DisSayfa() override;

    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool yetkisiz() const { return yetkisiz_ && !veri_; }
    DpxDurumAlani *alan() const { return alan_; }

    QCoro::Task<> yukle();
    // The write runner: the write's message toasted and the document read again; a failure opens
    // the error box under the title. satir: the row busy meanwhile (none: no row).
    QCoro::Task<bool> calistir(QString yol, Json govde, QString hataBasligi, std::optional<qint64> satir);
    bool mesgulMu(qint64 satir) const { return mesgul_.contains(satir); }

    void onayAyarla(DisOnay onay) { onay_ = std::move(onay); }
    void sorAyarla(DisSor sor) { sor_ = std::move(sor); }

Q_SIGNALS:
    void degisti();

protected:
    virtual QWidget *icerik(const Json &veri) = 0;
    // The content drawn again from the document (after a load or a busy change).
    void ciz();
    QCoro::Task<bool> sor(QString baslik, QString dugme, DpxOnayAyari ayar);
    QCoro::Task<std::optional<QString>> metinSor(QString baslik, QString ipucu, DpxSorAyari ayar = {});

    Kapsayici &oturum_;
    QSet<qint64> mesgul_;

private:
    QString yol_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    // The first read was refused (403): the page shows the no-permission card, not a retry.
    bool yetkisiz_ = false;
    bool yukleniyor_ = true;
    DpxDurumAlani *alan_;
    DisOnay onay_;
    DisSor sor_;
};

// Pieces of the pages' cells and cards.
namespace dis {
// The small spinner a busy row shows in place of its actions.
DpxParca donen();
DpxYaziStili soluk(qreal boyut = 11.2, int satir = 1);
DpxYaziStili mono();
// A card with its header: the icon, the title, the body (taken over).
QWidget *kart(Ikon simge, const QString &baslik, QWidget *govde, QWidget *sag = nullptr);
// Plain, selectable text.
QLabel *metin(const QString &m, bool mono = false, bool secilebilir = false);
// The kit's empty state with that text.
QWidget *bos(Ikon simge, const QString &metin);
// Puts a text on the clipboard.
void kopyala(const QString &metin);
// The settings module's pending writes of the signed-in user, none before a sign-in.
std::shared_ptr<BekleyenYazmalar> bekleyenler(Kapsayici &oturum);
// The record of that id in a list (an array), or none.
const Json *kayitBul(const Json &liste, qint64 id);
} // namespace dis

} // namespace tarvix
