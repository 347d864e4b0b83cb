#pragma once

// One controller for a channel screen's list tabs (returns, questions, products), without a
// window, on the paged list's whole-list mode: the list read from its path with the tab's query
// (search after the list's pause), numbered reads of which only the latest counts with the last
// list kept under a failing one, the list's one lock under which every action runs to its end, the row writes
// on the module's uncertain-write flow with the hub's pending file (one flow per thing; an open one is resent
// only unchanged under its id, read back where the tab has a read-back, settled by a list that shows it
// carried out, or by the user's word; what a crash left open is taken up at the next start), plain writes
// under a request id kept for the same input, and the waiting count the channel screen's badge shows. A tab
// gives its path, keys and texts as data and overrides the few steps that differ.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_akisi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

class KanalSekmeDenetleyici : public KanalListesi {
    Q_OBJECT
public:
    // The pause after the last key before the list is read, unless the tab's Ayar says otherwise.
    static constexpr int kAramaBeklemeMs = 350;

    // Which outcomes of an action read the list again before it ends.
    enum class Tazeleme { basarida, acikta, herZaman };

    // What tells one tab from another.
    struct Ayar {
        QString listeYolu;
        // The pending file's keys of the tab's writes ("idfi:" + the thing).
        QString onek;
        int aramaBeklemeMs = kAramaBeklemeMs;
        // The list's "ozet" key of the waiting count the channel's badge shows; none: no badge.
        const char *bekleyenAnahtari = nullptr;
        // The open outcome's text of a write, from the failure and the write's advice.
        KanalBelirsizMetni belirsizMetni = kanalBelirsizMetni;
    };

    ~KanalSekmeDenetleyici() override;

    // The last list read: kept while the next one loads and under a failing one.
    const std::optional<Json> &veri() const { return sonSayfa(); }
    // The last read's failure, to show in its place or over the list kept; none while it reads.
    std::optional<QString> hata() const { return kanalListeHatasi(*this); }
    const QString &arama() const { return arama_; }
    // Only "yazabilir" true of the last list lets the user act.
    bool yazabilir() const;
    qint64 ozet(const char *anahtar) const;
    QString sonSenkron() const;
    // The last list's waiting count; none before a list or for a tab without a badge.
    std::optional<qint64> bekleyenSayisi() const { return sonBekleyen_; }
    const KanalIstemci &istemci() const { return istemci_; }
    // The list's query parameters as the tab stands now (the search as typed included).
    virtual AzSorgu sorgu() const = 0;

    // The list with the tab's query now, the one shown included.
    QCoro::Task<> yukle();
    // Each change restarts the pause; the list is read once typing has paused on a text other
    // than the one read.
    void aramaYaz(const QString &metin);

    // The list's one lock (kilitAl, kilidiBirak): the windows hold it from opening to their reload.

    // The writes left open (this run or an earlier one): the key of the thing, its path and body,
    // by key in order.
    struct AcikYazim {
        QString anahtar, yol;
        Json govde;
    };
    QList<AcikYazim> acikYazimlar() const;
    // Whether the thing has an open write: another one for it waits.
    bool acikMi(const QString &anahtar) const;
    // The body of the thing's open write; none when its outcome is known.
    std::optional<Json> acikGovde(const QString &anahtar) const;
    // The user found the write carried out: the open one ends as done.
    QCoro::Task<> islendiSay(QString anahtar);

Q_SIGNALS:
    // A newer list's waiting count differs from the one before: the channel's badge reads again.
    void bekleyenDegisti();

protected:
    // bekleyen: the pending file; unset, the signed-in user's file of the module.
    KanalSekmeDenetleyici(Kapsayici &oturum, Ayar ayar, std::shared_ptr<BekleyenYazmalar> bekleyen,
                          QObject *ust);
    // A tab with plain writes only, over a bare transport: no pending file, no flow.
    KanalSekmeDenetleyici(HttpClient &client, Ayar ayar, QObject *ust);

    // A derived tab's last step of construction: what an earlier run left open is taken up as
    // open, under its stored id.
    void bekleyenleriAl();
    // The pause after the last key has ended (a paged tab goes back to page 1 first).
    virtual void aramaBitti() { yukleBaslat(); }
    QString aramaMetniOku(const AzSorgu &) const final { return okunanArama_; }
    void aramaUygula(const QString &) final { aramaBitti(); }
    void ilkSayfaGeldi() override;
    void yukleBaslat();
    // The last list's rows under alan, each read by T::fromJson; none before a list has come.
    template <class T> QList<T> listeSatirlari(const char *alan) const {
        QList<T> l;
        for (const Json &j : listeOgeleri(alan))
            l.append(T::fromJson(j));
        return l;
    }
    QList<Json> listeOgeleri(const char *alan) const;
    // The search as typed, trimmed, as the query's "q"; nothing while it is empty.
    void aramaEkle(AzSorgu &q) const;

    // The thing's flow (made once; a record the pending file holds for it is taken up).
    KanalAkisi *akisAl(const QString &anahtar, const Json &ek = Json::object());
    KanalAkisi *akis(const QString &anahtar) const { return akislar_.value(anahtar); }
    // The send of a stored body after a restart; by default from the record's "yol", "oneri" and
    // "alim_ms".
    virtual KanalAkisi::Gonderim kayittanGonderim(const QString &anahtar, const Json &ek,
                                                  const Json &govde) const;
    // The read-back of the thing's open write ("Durumu sorgula"); none by default.
    virtual KanalAkisi::Sonuclandirma geriOkuma(const QString &anahtar) {
        Q_UNUSED(anahtar)
        return {};
    }
    // Whether the list just read shows the thing's open write carried out (it is then settled).
    virtual bool listedeYapildi(const QString &anahtar, const QString &yol, const Json &govde) const {
        Q_UNUSED(anahtar)
        Q_UNUSED(yol)
        Q_UNUSED(govde)
        return false;
    }

    // One row write on the thing's flow; its path, advice and limit go into the record's extras
    // beside ek. A changed body while an earlier one is open is refused with the flow's text.
    struct AkisYazimi {
        QString anahtar, yol;
        Json govde;
        QString oneri = {};
        std::optional<std::chrono::milliseconds> alim = std::nullopt;
        Json ek = Json::object();
    };
    QCoro::Task<KanalYazimSonucu> akistaYaz(AkisYazimi y);
    // The thing's open write once more, the same body under its id.
    QCoro::Task<KanalYazimSonucu> akistaTekrar(QString anahtar);
    // A plain write under a request id kept for the same body while its outcome is open (one per
    // kimlikAnahtari); the success's text is the server's, if any.
    QCoro::Task<KanalYazimSonucu> duzYaz(QString kimlikAnahtari, QString yol, Json govde, QString oneri,
                                         std::optional<std::chrono::milliseconds> alim);
    // The end of an action under the lock: a success without the server's text gets tamamMetni,
    // the list is read again as tazeleme says, an open outcome of anahtar that read settled
    // counts as done, then the lock goes. None when the tab went meanwhile.
    QCoro::Task<std::optional<KanalYazimSonucu>> bitir(QCoro::Task<KanalYazimSonucu> is, Tazeleme tazeleme,
                                                       QString tamamMetni, QString anahtar = {});

    KanalIstemci istemci_;

private:
    // After a read: the open writes the list shows carried out are settled as done.
    void acikYazimlariOku();

    Ayar ayar_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    QString arama_;
    // The search of the last read asked, trimmed: a text typed back to it sends nothing.
    QString okunanArama_;
    std::optional<qint64> sonBekleyen_;
    QHash<QString, KanalKimligi> kimlikler_;
    QHash<QString, KanalAkisi *> akislar_;
};

} // namespace tarvix
