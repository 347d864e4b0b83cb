#pragma once

// The web store's catalogue: the store's category tree with each category's binding to the
// server's reference tree (Zelpa) and its category on each marketplace channel, and the flat brand
// list. The immutable records the catalogue answer is read into (never failing, through the cr…
// readers), the tree's operations, and the thin client of "/eticaret/katalog" with its cached read.

#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace tarvix {

class EtAktarim;
class Kapsayici;

// A category's own category on one marketplace channel, from the category record's fixed pairs.
struct KtKanalEslesme {
    QString kod{};
    QString ad{};
    QString id{};
    QString isim{};
};

struct KtKategori {
    qint64 id = 0;
    qint64 ustId = 0;
    qint64 sira = 0;
    qint64 googleTaxonomyId = 0;
    QString baslik{};
    QString seoUrl{};
    bool durum = true;
    // The six channel pairs, always in the fixed order (TY, HB, n11, PTT, TR, PZ).
    QList<KtKanalEslesme> kanallar{};

    static KtKategori json(const Json &j);
    // The pairs whose category id is neither empty nor "0", in the fixed order.
    QList<KtKanalEslesme> esliKanallar() const;
};

struct KtMarka {
    qint64 id = 0;
    QString baslik{};
    QString seoUrl{};
    std::optional<QString> gorselUrl{}; // only an address that begins with "http"
    bool durum = true;
    std::optional<bool> anasayfa{}; // none when the server did not say
    static KtMarka json(const Json &j);
};

struct KtKanal {
    QString kod{};
    QString ad{};
    QString kisa{};
    bool kurulu = false;
};

struct KtKanalDurum {
    QString durum{};
    QString yol{};
    QString zelpaYol{};

    static KtKanalDurum json(const Json &j);
    QString etiket() const { return etiketi(durum); }
    static QString etiketi(const QString &durum);
};

struct KtZelpaSatir {
    bool kok = false;
    bool grup = false;
    bool bagGecersiz = false;
    bool zelpaGrup = false;
    bool zelpaBagli = false;
    qint64 zelpaId = 0;
    qint64 cocukSayisi = 0;
    QString zelpaAd{};
    QString zelpaYol{};
    QHash<QString, KtKanalDurum> kanallar{};

    static KtZelpaSatir json(const Json &j);
};

struct KtZelpaOzet {
    QList<KtKanal> kanallar{};
    QHash<qint64, KtZelpaSatir> kategoriler{};
    qint64 kokId = 0;

    static KtZelpaOzet json(const Json &j);
    // The installed channels, in the server's order.
    QList<KtKanal> kurulular() const;
    const KtZelpaSatir *satir(qint64 kategoriId) const;
};

// One hit of the Zelpa tree search: the node and its path ("A > B > C").
struct KtZelpaDugum {
    qint64 id = 0;
    QString yol{};
    bool operator==(const KtZelpaDugum &) const = default;
};

// One hit of a channel's category search.
struct KtKanalKategori {
    QString ad{};
    QString id{};
    QString yol{};
};

struct KtKayitSonucu {
    QString mesaj{};
    QStringList notlar{};
    // The message and then each note on a line of its own.
    QString metin() const;
};

struct KtKatalog {
    QString uyari{};
    QList<KtKategori> kategoriler{}; // as received
    QList<KtMarka> markalar{};       // by title, plain character-code order
    bool markaSerit = false;
    std::optional<KtZelpaOzet> zelpa{}; // present: the server accepts category writes

    static KtKatalog json(const Json &j);

    // The children of every parent, each list by "sira" and then title; a top category, one whose
    // parent is not in the list and one that names itself as parent sit under 0.
    QHash<qint64, QList<KtKategori>> agac() const;
    // The id and every descendant's (a parent cycle ends).
    QSet<qint64> altAgac(qint64 id) const;
    std::optional<KtKategori> kategori(qint64 id) const;
    // The choices of a parent field in tree order, labels indented by depth (to depth 30); the
    // ids of dislanan are left out with their subtrees.
    QList<std::pair<qint64, QString>> ustSecenekleri(const QSet<qint64> &dislanan = {}) const;
};

// Walks a tree of agac()'s shape depth first from under 0, by an explicit stack so that a deep
// tree cannot exhaust the call stack: ziyaret(category, depth) is called in tree order and says
// whether to go on into that category's children.
template <class Ziyaret> void ktAgacGez(const QHash<qint64, QList<KtKategori>> &agac, Ziyaret &&ziyaret) {
    struct Adim {
        qint64 ust;
        int derinlik;
        qsizetype sira;
    };
    QList<Adim> yigin{{0, 0, 0}};
    while (!yigin.isEmpty()) {
        Adim &adim = yigin.last();
        const auto it = agac.constFind(adim.ust);
        if (it == agac.constEnd() || adim.sira >= it->size()) {
            yigin.removeLast();
            continue;
        }
        const KtKategori &c = (*it)[adim.sira++];
        const int d = adim.derinlik;
        // The reference into the stack is not used past here: a push may move it.
        if (ziyaret(c, d))
            yigin.append({c.id, d + 1, 0});
    }
}

// The request id of a catalogue write: "kt-", the time in base 36 and 12 random characters.
QString ktKimlikUret();

class KatalogIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYol = QStringLiteral("/eticaret/katalog");
    static inline const QString kUstBagNotu = QStringLiteral(
        "Üst kategori artık grup olduğu için Zelpa bağı kaldırıldı (web panelinde \"Değişiklik geçmişi\"nden "
        "geri alınabilir).");

    explicit KatalogIstemci(Kapsayici &oturum);
    explicit KatalogIstemci(const EtAktarim &aktarim);

    QCoro::Task<KtKatalog> katalog() const;
    QCoro::Task<QList<KtZelpaDugum>> zelpaAra(QString q) const;
    QCoro::Task<QList<KtKanalKategori>> kanalAra(QString kanal, QString q) const;

    // Every write goes under the request id it is given ("X-Istek-Kimligi"), a JSON body, 60 s to
    // receive the answer.
    // The fields in their order, every flag as 1 or 0.
    QCoro::Task<KtKayitSonucu> kategoriKaydet(Json alanlar, QString kimlik) const;
    QCoro::Task<QString> kategoriSil(qint64 id, QString kimlik) const;
    QCoro::Task<QString> markaKaydet(bool aktif, QString ad, qint64 id, QString kimlik) const;
    QCoro::Task<QString> markaSil(qint64 id, QString kimlik) const;
    // A 409 without onay is KtOnayGerekli: ask, then call again with onay.
    struct Ezme {
        qint64 kategoriId = 0;
        QString kanal{};
        QString mpKatId{};
        bool varsayilan = false;
        QString yol{};
        bool onay = false;
    };
    QCoro::Task<QString> kanalEzme(Ezme ezme, QString kimlik) const;

    // The bodies, keys in the server's order.
    static Json kategoriGovdesi(const Json &alanlar);
    static Json markaGovdesi(bool aktif, const QString &ad, qint64 id);
    static Json ezmeGovdesi(const Ezme &ezme);

private:
    // The POST under its id, the accepted envelope.
    QCoro::Task<Json> _zarf(QString altYol, Json govde, QString kimlik) const;

    const EtAktarim *aktarim_;
};

KatalogIstemci &katalogIstemciProvider(Kapsayici &oturum);

// The catalogue every catalogue screen and dialog watches (key 0); retried as the module's
// screen-wide reads are, the old catalogue kept while it reloads.
TARVIX_OTURUM_SAGLAYICISI(KatalogSaglayici, katalogProvider, SaglayiciAilesi<int, KtKatalog>);

} // namespace tarvix
