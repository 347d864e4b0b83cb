/*
 * Manages the session's payment writes (save, collect, delete) and finds out whether a write with
 * an unknown outcome reached the server. akis() hands out one flow per key, so windows on the same
 * payment share its state. When a flow is queried, it reads the client's payments back and
 * djOdemeBulgusu() compares them with the body that was sent. The pending file carries open writes
 * across a restart: the key's text form names the entry, and oku() turns it back into kind and id.
 * metin() and oku() on the key must therefore remain each other's inverse.
 */
#include "app/ekranlar/dijital/odeme/dj_odeme_yazmalari.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

// These prefixes are part of the keys in the pending file, so changing one would make older
// entries unreadable. None is the beginning of another: "odeme-sil:" differs from "odeme:" at its
// sixth character, so the order of the tests in oku() does not matter.
const QString kKaydet = QStringLiteral("odeme:");
const QString kTahsil = QStringLiteral("tahsil:");
const QString kSil = QStringLiteral("odeme-sil:");

// Missing and null both give an empty text, and a number gives its JSON form, so 12 reads as "12".
QString metin(const Json &g, const char *anahtar) {
    const auto it = g.find(anahtar);
    if (it == g.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

// Accepts 12 as well as "12". Text that is no number, a boolean, null or a missing key all read as
// 0, which the callers treat as no id or not set.
qint64 tam(const Json &g, const char *anahtar) {
    const auto it = g.find(anahtar);
    if (it == g.end())
        return 0;
    if (it->is_number())
        return it->get<qint64>();
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>()).toLongLong();
    return 0;
}

// The pointer refers into l and is valid only while that list lives unchanged.
const DjOdeme *bul(const QList<DjOdeme> &l, qint64 id) {
    for (const DjOdeme &o : l)
        if (o.id == id)
            return &o;
    return nullptr;
}

// The client's payments, page by page; the read-back of one write needs only that client's.
QCoro::Task<std::optional<DjKayit>> geriOku(DijitalIstemci istemci, DjOdemeYazmaTuru tur, Json govde,
                                            qint64 cariId) {
    QList<DjOdeme> hepsi;
    for (int sayfa = 1; sayfa <= 40; ++sayfa) {
        // Left empty to read all states: a payment just collected would no longer appear under the
        // state it had before.
        const QString durum;
        const DjOdemeSayfasi s = co_await odemeSayfasi(istemci, cariId, durum, sayfa);
        hepsi << s.liste.odemeler;
        // Stops at the last page the server names or at an empty one; the limit of 40 bounds the
        // loop when neither turns up.
        if (s.liste.odemeler.isEmpty() || sayfa >= s.liste.toplamSayfa)
            break;
    }
    // Three answers reach the flow: an empty optional for not stored, a record for stored, and an
    // exception when the list cannot tell.
    switch (djOdemeBulgusu(tur, govde, hepsi)) {
    case DjOdemeBulgusu::yazilmamis:
        co_return std::nullopt;
    case DjOdemeBulgusu::bilinmiyor:
        throw DjHata(QStringLiteral("Ödeme kaydı listede bulunamadı; sonucu buradan anlaşılamıyor."),
                     std::nullopt, ApiErrorKind::unknown);
    case DjOdemeBulgusu::yazilmis:
        break;
    }
    // The record is put together here and is not the server's full row. A new payment gets no id,
    // since the body had none; a collection gets the day found in the list, which can differ from
    // the one sent.
    DjKayit k;
    k.veri = Json::object();
    const qint64 id = tam(govde, "id");
    if (id > 0)
        k.veri["id"] = id;
    if (tur == DjOdemeYazmaTuru::tahsil)
        if (const DjOdeme *o = bul(hepsi, id))
            k.veri["tahsilat_tarihi"] = o->tahsilatTarihi.toStdString();
    co_return k;
}

} // namespace

QString DjOdemeAnahtari::metin() const {
    // Gives "tahsil:12" for a collection of payment 12 and "odeme:yeni" for a payment that has no
    // id yet.
    const QString kimlik = id > 0 ? QString::number(id) : QStringLiteral("yeni");
    switch (tur) {
    case DjOdemeYazmaTuru::kaydet:
        return kKaydet + kimlik;
    case DjOdemeYazmaTuru::tahsil:
        return kTahsil + kimlik;
    case DjOdemeYazmaTuru::sil:
        return kSil + kimlik;
    }
    return {};
}

std::optional<DjOdemeAnahtari> DjOdemeAnahtari::oku(const QString &anahtar) {
    const std::pair<const QString *, DjOdemeYazmaTuru> turler[] = {{&kKaydet, DjOdemeYazmaTuru::kaydet},
                                                                   {&kTahsil, DjOdemeYazmaTuru::tahsil},
                                                                   {&kSil, DjOdemeYazmaTuru::sil}};
    for (const auto &[onEk, tur] : turler) {
        if (!anahtar.startsWith(*onEk))
            continue;
        const QString kalan = anahtar.mid(onEk->size());
        // "yeni" is accepted for a save alone; collecting or deleting needs an existing payment.
        if (tur == DjOdemeYazmaTuru::kaydet && kalan == u"yeni")
            return DjOdemeAnahtari{tur, 0};
        bool tamam = false;
        const qint64 id = kalan.toLongLong(&tamam);
        // The whole rest must be a positive number: "odeme:12x" and "odeme:0" name no write, and
        // the caller gets an empty optional.
        if (tamam && id > 0)
            return DjOdemeAnahtari{tur, id};
    }
    return std::nullopt;
}

bool djOdemeGovdeyeUyar(const Json &govde, const DjOdeme &k) {
    const qint64 ay = tam(govde, "donem_ay");
    const auto tutarIt = govde.find("tutar");
    const double tutar = tutarIt != govde.end() && tutarIt->is_number() ? tutarIt->get<double>() : 0;
    // Amounts may differ by up to 0.004, which absorbs floating-point noise but not a difference
    // of 0.01. The year counts only with a period, and dates are compared by their first ten
    // characters, so a time after the day is ignored. The stored state is used, not the effective
    // one: a payment saved as "bekliyor" still matches when lists show it as overdue.
    if (k.cariId != tam(govde, "cari_id") || k.odemeKalemi != metin(govde, "odeme_kalemi") ||
        std::abs(k.tutar - tutar) > 0.004 || k.donemAy != ay ||
        (ay > 0 && k.donemYil != tam(govde, "donem_yil")) ||
        k.vadeTarihi.left(10) != metin(govde, "vade_tarihi") || k.durum != metin(govde, "durum") ||
        k.faturaKesildi != (tam(govde, "fatura_kesildi_mi") != 0) ||
        k.tahsilatNotlari.trimmed() != metin(govde, "tahsilat_notlari"))
        return false;
    // Bodies carry this key only for a collected payment; for others the record's day is not
    // compared.
    if (govde.contains("tahsilat_tarihi"))
        return k.tahsilatTarihi.left(10) == metin(govde, "tahsilat_tarihi");
    return true;
}

DjOdemeBulgusu djOdemeBulgusu(DjOdemeYazmaTuru tur, const Json &govde, const QList<DjOdeme> &odemeler) {
    const qint64 id = tam(govde, "id");
    const DjOdeme *kayit = id > 0 ? bul(odemeler, id) : nullptr;
    switch (tur) {
    case DjOdemeYazmaTuru::kaydet:
        // A new payment has no id to look for, so a record that matches in all compared fields
        // stands for it.
        if (id <= 0) {
            for (const DjOdeme &o : odemeler)
                if (djOdemeGovdeyeUyar(govde, o))
                    return DjOdemeBulgusu::yazilmis;
            return DjOdemeBulgusu::yazilmamis;
        }
        // An edited payment that is not in the list proves nothing about the edit, so the answer
        // is unknown and not "not stored".
        if (!kayit)
            return DjOdemeBulgusu::bilinmiyor;
        return djOdemeGovdeyeUyar(govde, *kayit) ? DjOdemeBulgusu::yazilmis : DjOdemeBulgusu::yazilmamis;
    case DjOdemeYazmaTuru::tahsil:
        if (!kayit)
            return DjOdemeBulgusu::bilinmiyor;
        // The state decides alone; a payment collected with another day counts as stored too.
        return kayit->durum == u"tahsil_edildi" ? DjOdemeBulgusu::yazilmis : DjOdemeBulgusu::yazilmamis;
    case DjOdemeYazmaTuru::sil:
        // Reversed for a deletion: the record's absence is the proof that the write arrived.
        return kayit ? DjOdemeBulgusu::yazilmamis : DjOdemeBulgusu::yazilmis;
    }
    return DjOdemeBulgusu::bilinmiyor;
}

DijitalOdemeYazmalari::DijitalOdemeYazmalari(Kapsayici &oturum) : oturum_(oturum) {}

DijitalOdemeYazmalari::~DijitalOdemeYazmalari() = default;

// Rebuilds the send call from the body alone, so the same function serves a fresh write and one
// loaded from the pending file. The lambdas capture by value because they can run long after this
// returns; the operation id comes in as an argument at sending.
std::function<QCoro::Task<DjKayit>(QString)>
DijitalOdemeYazmalari::gonderim(const DijitalIstemci &istemci, DjOdemeYazmaTuru tur, const Json &govde) {
    switch (tur) {
    case DjOdemeYazmaTuru::tahsil: {
        const qint64 id = tam(govde, "id");
        const QString gun = metin(govde, "tahsilat_tarihi");
        return istemci.gonderim<DjKayit>([id, gun](const DijitalIstemci &c, QString kimlik) {
            return c.odemeDurum(id, gun, std::move(kimlik));
        });
    }
    case DjOdemeYazmaTuru::sil: {
        const qint64 id = tam(govde, "id");
        return istemci.gonderim<DjKayit>(
            [id](const DijitalIstemci &c, QString kimlik) { return c.odemeSil(id, std::move(kimlik)); });
    }
    // Leaves the switch for the common ending, which sends the whole body; creating and editing
    // differ just by the "id" in it.
    case DjOdemeYazmaTuru::kaydet:
        break;
    }
    return istemci.gonderim<DjKayit>(
        [govde](const DijitalIstemci &c, QString kimlik) { return c.odemeKaydet(govde, std::move(kimlik)); });
}

DijitalOdemeYazmalari::Akis &DijitalOdemeYazmalari::akis(const DjOdemeAnahtari &a) {
    const QString anahtar = a.metin();
    if (Akis *var = akislar_.value(anahtar))
        return *var;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // The query function needs the flow it is passed to, which does not exist yet. This holder is
    // filled right after construction, and its QPointer reads as null once the flow is deleted.
    auto yer = std::make_shared<QPointer<Akis>>();
    const DjOdemeYazmaTuru tur = a.tur;
    Akis::Sonuclandirma sorgu = [istemci, tur, yer](QString) -> QCoro::Task<std::optional<DjKayit>> {
        Akis *f = yer->data();
        if (!f || !f->govde())
            throw DjHata(ModulHatasi::kBeklenmeyen, std::nullopt, ApiErrorKind::unknown);
        const Json govde = *f->govde();
        qint64 cari = tam(govde, "cari_id");
        // A collection's body has no client, so it is taken from the data kept beside it. If that
        // has none either, 0 makes the read-back cover all clients.
        if (cari <= 0)
            cari = tam(f->ek(), "cari_id");
        return geriOku(istemci, tur, govde, cari);
    };
    // The flag is true just for a payment being created. The flow becomes a child of this object,
    // so it outlives the window that asked for it.
    auto *f =
        new Akis({}, std::move(sorgu), dijitalAkisAyari(tur == DjOdemeYazmaTuru::kaydet && a.id <= 0), this);
    *yer = f;
    // The file and key must be set before the restore below, which reads from them. The signal is
    // connected after the restore, so taking up an old write does not emit degisti() from inside
    // akis().
    f->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), anahtar);
    // A write left open at the last exit (or by another window of this session) comes back open.
    f->bekleyeniGeriYukle([istemci, tur](const Json &govde) { return gonderim(istemci, tur, govde); });
    connect(f, &YazmaAkisiTemeli::degisti, this, [this, anahtar] { Q_EMIT degisti(anahtar); });
    akislar_.insert(anahtar, f);
    return *f;
}

QStringList DijitalOdemeYazmalari::acikAnahtarlar() {
    // Calling akis() for its side effect creates the flow of each pending payment write, so the
    // loop below sees it. Keys that oku() does not recognise are skipped.
    if (const std::shared_ptr<BekleyenYazmalar> dosya = dijitalBekleyenYazmalar(oturum_))
        for (const auto &[anahtar, kayit] : dosya->hepsi())
            if (const std::optional<DjOdemeAnahtari> a = DjOdemeAnahtari::oku(anahtar))
                akis(*a);
    QStringList l;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it)
        // One sent again stays listed (busy) until its answer settles it.
        if ((*it)->asama() == YazmaAsamasi::belirsiz ||
            ((*it)->asama() == YazmaAsamasi::gonderiliyor && (*it)->oncedenGonderildi()))
            l << it.key();
    // Gives callers a stable order, whatever order akislar_ is walked in.
    l.sort();
    return l;
}

QString DijitalOdemeYazmalari::aciklama(const QString &anahtar) {
    const std::optional<DjOdemeAnahtari> a = DjOdemeAnahtari::oku(anahtar);
    // A key that names no payment write is returned as it stands, and no flow is created for it.
    if (!a)
        return anahtar;
    const Akis &f = akis(*a);
    const QString ne = a->tur == DjOdemeYazmaTuru::tahsil ? QStringLiteral("Tahsilat")
                       : a->tur == DjOdemeYazmaTuru::sil  ? QStringLiteral("Silme")
                       : a->id > 0                        ? QStringLiteral("Düzenleme")
                                                          : QStringLiteral("Yeni ödeme");
    // Text stored with the write, such as client and amount, follows the kind: "Tahsilat: Ada".
    // Without it the kind stands alone.
    const QString ek = metin(f.ek(), "aciklama");
    return ek.isEmpty() ? ne : ne + QStringLiteral(": ") + ek;
}

DijitalOdemeYazmalari &dijitalOdemeYazmalari(Kapsayici &oturum) {
    return oturum.al<DijitalOdemeYazmalari>();
}

} // namespace tarvix
