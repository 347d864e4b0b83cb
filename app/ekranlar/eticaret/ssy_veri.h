#pragma once

// Stock synchronisation: the one state document that links the warehouse products to the
// products the marketplaces list (marketplaces, their products, warehouse products, mappings,
// alerts), the rules that turn it into cell states, counts and suggestions, the report of a
// synchronisation run, and the client of "/eticaret/ssy". The document is read once into an
// immutable state with its indexes; the matrix asks it per drawn cell, so those asks are lookups.

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QByteArray;

namespace tarvix {

class EtAktarim;
class Kapsayici;

namespace ssy {
class ParcaKaynagi;
// null → none; a number cut toward zero; else the trimmed text with "," as ".", read as a number
// and cut; empty or unreadable → none.
std::optional<qint64> inN(const Json &v);
// The active flag of a mapping: absent, null or empty → active; true, 1, "1", "1.0" → active;
// false, 0, "0" and anything else → inactive.
bool etkin(const Json &v);
} // namespace ssy

struct SsyPazaryeri {
    qint64 id = 0;
    qint64 siraNo = 0;
    QString kod{};
    QString ad{};

    static SsyPazaryeri json(const Json &j);
    // A product can be sent there from the desktop.
    bool gonderilebilir() const;
    bool shopier() const { return kod == u"shopier"; }
    bool operator==(const SsyPazaryeri &) const = default;
};

struct SsyKatalogUrunu {
    qint64 pazaryeriId = 0;
    qint64 onerilenDepoUrunId = 0;
    QString disUrunId{};
    QString disVaryantId{};
    QString ad{};
    QString barkod{};
    QString sku{};
    QString disSku{};
    QString erpBarkod{};
    QString eslesmeDurumu{};
    double satisFiyati = 0;
    std::optional<qint64> platformStok{};

    static SsyKatalogUrunu json(const Json &j);
    QString anahtar() const;
    bool kontrol() const { return eslesmeDurumu == u"review"; }
    bool barkodVeyaSkuVar() const { return !barkod.isEmpty() || !sku.isEmpty() || !disSku.isEmpty(); }
    bool operator==(const SsyKatalogUrunu &) const = default;
};

struct SsyDepoUrunu {
    qint64 id = 0;
    qint64 stok = 0;
    QString ad{};
    QString barkod{};
    QString sku{};
    QString depoBilgisi{};
    QString gorsel{};
    double satisFiyati = 0;

    static SsyDepoUrunu json(const Json &j);
    // The picture's address behind the web panel's base; none without a picture.
    std::optional<QString> gorselUrl(const QString &panelTabani) const;
    bool operator==(const SsyDepoUrunu &) const = default;
};

struct SsyEsleme {
    qint64 id = 0;
    qint64 pazaryeriId = 0;
    qint64 depoUrunId = 0;
    QString disUrunId{};
    QString disVaryantId{};
    QString barkod{};
    QString sku{};
    QString sonSenkronDurumu{};
    QString sonSenkronMesaji{};
    bool aktif = true;
    bool stokSenkron = false;
    bool stokGonder = false;
    bool fiyatSenkron = false;
    qint64 minStok = 0;
    qint64 emniyetStogu = 0;
    double fiyatCarpani = 1.0;
    QString kaynak{};
    QString shopierDurum{};
    QString shopierUrl{};
    bool saltOkunur = false;

    static SsyEsleme json(const Json &j);
    QString anahtar() const;
    bool shopier() const { return kaynak == u"shopier"; }
    bool gonderimBekliyor() const { return sonSenkronMesaji.startsWith(QLatin1String("PENDING_SEND")); }
    bool operator==(const SsyEsleme &) const = default;
};

struct SsyAlarm {
    QString kanalKodu{};
    QString urunAdi{};
    QString barkod{};
    QString zaman{};
    QString mesaj{};
    qint64 depoUrunId = 0;
    std::optional<qint64> depoStok{};
    std::optional<qint64> kanalStok{};

    static SsyAlarm json(const Json &j);
    bool koruma() const { return kanalKodu == u"stok_koruma"; }
    // Who the alert is about: the name (60 characters at most), else the barcode, else "#id".
    QString kim() const;
    QString kanalEtiketi() const;
    bool operator==(const SsyAlarm &) const = default;
};

// A cell's state: its label, tone ("ok", "warn", "danger", "sent", "pending") and kind
// ("mapped", "review", "stokyok", "sent").
struct SsyHucreDurumu {
    QString etiket{};
    QString ton{};
    QString tur{};
    bool operator==(const SsyHucreDurumu &) const = default;
};

struct SsyOzet {
    qint64 toplam = 0;
    qint64 eslesmis = 0;
    qint64 eslesmemis = 0;
    qint64 stokSenkron = 0;
    qint64 fiyatSenkron = 0;
    qint64 kontrol = 0;
    bool operator==(const SsyOzet &) const = default;
};

class SsyDurum;

// The records of one of the state's long lists (its marketplace products, its mappings), held
// packed and given out one by one as values, in server order.
template <class T> class SsyKayitlar {
public:
    using Ac = T (*)(const void *ic, qsizetype i);
    SsyKayitlar(std::shared_ptr<const void> ic, qsizetype adet, Ac ac)
        : ic_(std::move(ic)), adet_(adet), ac_(ac) {}

    qsizetype size() const { return adet_; }
    bool isEmpty() const { return adet_ == 0; }
    T operator[](qsizetype i) const { return ac_(ic_.get(), i); }

    class const_iterator {
    public:
        const_iterator(const SsyKayitlar *l, qsizetype i) : l_(l), i_(i) {}
        T operator*() const { return (*l_)[i_]; }
        const_iterator &operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator &) const = default;

    private:
        const SsyKayitlar *l_;
        qsizetype i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, adet_}; }

private:
    std::shared_ptr<const void> ic_;
    qsizetype adet_;
    Ac ac_;
};

// The state document. Copies share one immutable body; the columns, the counts and the
// suggestions are worked out once and kept. The marketplace products and the mappings are held
// packed (their texts in one buffer a list) and handed out as values; the small lists as they
// are.
class SsyDurum {
public:
    SsyDurum();
    static SsyDurum json(const Json &veri);
    // The answer of GET "/eticaret/ssy" read in one pass, for a worker: the records go straight
    // from the text into the state (no document of tens of thousands of objects in between), and
    // the indexes, columns, counts, suggestions and the rows' search texts are made there too, so
    // the UI thread only takes the finished state. zarf gets the envelope without the records of
    // "data" (what the envelope check and a failure's text read), decoded as the shared client
    // decodes an answer; the state is meant only when that envelope is accepted.
    static SsyDurum yanittan(const QByteArray &icerikTuru, const QByteArray &bayt, Json &zarf);
    // The same for bytes handed over: the text's pages are given back as the read passes them
    // (a text held elsewhere too is read as above), and the rest goes before the indexes are
    // built, so the text and the whole state are never held side by side. Past its first
    // megabyte, a text that does not read is no longer there: zarf gets that megabyte. The
    // warehouse products that kept their place, id and texts since onceki (the state read before)
    // share its texts.
    static SsyDurum yanittan(const QByteArray &icerikTuru, QByteArray &&bayt, Json &zarf,
                             const SsyDurum &onceki = SsyDurum());
    // The same for an answer taken piece by piece as it comes: each piece goes once the read has
    // passed it, so no more of the text than that is held beside the state being built. A text
    // that is not JSON by its type is gathered whole and read as above.
    static SsyDurum parcalardan(const QByteArray &icerikTuru, ssy::ParcaKaynagi &kaynak, Json &zarf,
                                const SsyDurum &onceki = SsyDurum());

    const QList<SsyPazaryeri> &pazaryerleri() const;
    SsyKayitlar<SsyKatalogUrunu> katalogUrunleri() const;
    const QList<SsyDepoUrunu> &depoUrunleri() const;
    SsyKayitlar<SsyEsleme> eslemeler() const;
    const QList<SsyAlarm> &alarmlar() const;

    // The matrix columns: by sort order, ties in server order, without "other_marketplaces".
    const QList<SsyPazaryeri> &sutunlar() const;
    // The active mappings of a cell, in server order.
    QList<SsyEsleme> hucre(qint64 depoUrunId, qint64 pazaryeriId) const;
    // Whether the cell has an active mapping (what hucre gives is not empty).
    bool hucreDolu(qint64 depoUrunId, qint64 pazaryeriId) const;
    std::optional<SsyKatalogUrunu> katalogUrunu(const SsyEsleme &e) const;
    // The mapping, active or not, under the product's key.
    std::optional<SsyEsleme> urunEslemesi(const SsyKatalogUrunu &u) const;
    const SsyDepoUrunu *depoUrunu(qint64 id) const;
    const SsyPazaryeri *pazaryeri(qint64 id) const;
    QList<SsyKatalogUrunu> pazaryeriUrunleri(qint64 pazaryeriId) const;
    // "matched", "review" or "unmatched".
    QString urunDurumu(const SsyKatalogUrunu &u) const;
    SsyHucreDurumu hucreDurumu(const SsyEsleme &e, const SsyKatalogUrunu *u, qint64 depoStok) const;
    const SsyOzet &ozet() const;
    // Marketplace products of the columns the server suggests a warehouse product for, whose key
    // has no mapping at all.
    QList<SsyKatalogUrunu> oneriAdaylari() const;
    qsizetype oneriSayisi() const;
    // Each warehouse product's search text (etAramaMetni of its name, barcode, stock code and
    // warehouse), in the products' order.
    const QStringList &depoAramaMetinleri() const;
    // Tells one reading from another: the same for copies of one state, different for two reads.
    const void *kimlik() const { return ic_.get(); }

    static QString hucreAnahtari(qint64 depoUrunId, qint64 pazaryeriId);

    struct Ic;

private:
    explicit SsyDurum(std::shared_ptr<const Ic> ic);
    // yanittan's read; birakilacak, when given, is the text itself, given back as it is read.
    static SsyDurum oku(const QByteArray &icerikTuru, const QByteArray &bayt, QByteArray *birakilacak,
                        Json &zarf, const SsyDurum *onceki);
    // The state from what a read gave: the envelope (kalan) into zarf, the indexes built.
    static SsyDurum okunandan(std::shared_ptr<Ic> ic, Json kalan, Json &zarf, const SsyDurum *onceki);
    friend class SsyIstemci;
    std::shared_ptr<const Ic> ic_;
};

struct SsySenkronSatiri {
    QString disUrunId{};
    QString disVaryantId{};
    QString durum{};
    QString mesaj{};
    qint64 pazaryeriId = 0;
    std::optional<qint64> yayinlanan{};
};

struct SsySenkronRaporu {
    QString mesaj{};
    qint64 toplam = 0;
    qint64 basarili = 0;
    qint64 hatali = 0;
    qint64 atlanan = 0;
    qint64 desteklenmeyen = 0;
    // Failed first, then skipped, success and the rest; equal ranks in server order.
    QList<SsySenkronSatiri> satirlar{};

    static SsySenkronRaporu json(const QString &mesaj, const Json &veri);
};

// The client of "/eticaret/ssy" (per session, ssyIstemciProvider). Writes are form posts under
// the request id they are given ("X-Istek-Kimligi"); they come back with the server's message or
// the write's own confirmation. Every failure is an EtHata; a lost answer of a write is one marked
// belirsiz. Nothing is sent twice by the client.
class SsyIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit SsyIstemci(Kapsayici &oturum);
    explicit SsyIstemci(const EtAktarim &aktarim);

    QCoro::Task<SsyDurum> durum() const;

    struct EsleSecenekleri {
        std::optional<SsyEsleme> mevcut{};
        bool stokGonder = true;
        bool stokSenkron = true;
    };
    QCoro::Task<QString> esle(SsyKatalogUrunu urun, qint64 depoUrunId, EsleSecenekleri secenek,
                              QString kimlik) const;
    QCoro::Task<QString> esleKaldir(qint64 depoUrunId, qint64 pazaryeriId, QString kimlik) const;
    QCoro::Task<QString> hizliFiyat(SsyEsleme esleme, double fiyat, QString kimlik) const;
    QCoro::Task<QString> hizliStok(SsyEsleme esleme, qint64 stok, QString kimlik) const;
    QCoro::Task<SsySenkronRaporu> stokSenkron(QString kimlik) const;

    // The form fields of each write, in the server's order.
    using Form = QList<std::pair<QString, QString>>;
    static Form esleFormu(const SsyKatalogUrunu &urun, qint64 depoUrunId, const EsleSecenekleri &secenek);
    static Form kaldirFormu(qint64 depoUrunId, qint64 pazaryeriId);
    static Form fiyatFormu(const SsyEsleme &esleme, double fiyat);
    static Form stokFormu(const SsyEsleme &esleme, qint64 stok);
    // A form post of one of the writes above under its request id, with that write's time limit
    // (the synchronisation run 360 s, the others 90 s): the accepted envelope.
    QCoro::Task<Json> formGonder(QString yol, Form form, QString kimlik) const;

    // A real as the forms carry it: shortest form with a point, a whole one with ".0".
    static QString reel(double x);

private:
    QCoro::Task<Json> _form(QString yol, Form form, QString kimlik, int saniye) const;

    const EtAktarim *aktarim_;
    // The state read last, while anyone holds it: the next read shares its unchanged texts.
    // Shared with a read under way, which may outlive the client.
    std::shared_ptr<std::weak_ptr<const SsyDurum::Ic>> sonOkunan_ =
        std::make_shared<std::weak_ptr<const SsyDurum::Ic>>();
};

SsyIstemci &ssyIstemciProvider(Kapsayici &oturum);

// The state every stock synchronisation screen and window watches (key 0); retried as the
// module's screen-wide reads are.
TARVIX_OTURUM_SAGLAYICISI(SsyDurumSaglayici, ssyDurumProvider, SaglayiciAilesi<int, SsyDurum>);

} // namespace tarvix
