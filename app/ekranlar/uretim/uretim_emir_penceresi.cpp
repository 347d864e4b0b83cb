// The production order detail window: the order's summary, material lines, records and history,
// the moves the server offers under the user's rights, the material check, production records
// and their undo, and deleting a draft. Each write goes under its request id; an open outcome
// reads the order back (its records and state tell) and offers only the same write again.
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/uretim/ur_hata_metni.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/kit/dpx_sayi_satiri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// The lenient reading of the order's raw keys: the second key only when the first is missing
// or null.
const Json &emAlan(const Json &o, std::string_view a, std::string_view b = {}) {
    // Only null gives way to the second key. A 0 or an empty text under the first key stands: with
    // good_quantity 0 and saglam 5 the answer is 0.
    const Json &v = azAlan(o, a);
    if (v.is_null() && !b.empty())
        return azAlan(o, b);
    return v;
}

QString emMetin(const Json &o, std::string_view a, std::string_view b = {}) {
    return urS(emAlan(o, a, b));
}

double emSayi(const Json &o, std::string_view a, std::string_view b = {}) {
    return urD(emAlan(o, a, b));
}

QString gecisEtiketi(const QString &hedef) {
    static const QHash<QString, QString> e{
        {QStringLiteral("draft"), QStringLiteral("Taslağa al")},
        {QStringLiteral("planned"), QStringLiteral("Planla")},
        {QStringLiteral("ready"), QStringLiteral("Hazır")},
        {QStringLiteral("released"), QStringLiteral("Serbest bırak")},
        {QStringLiteral("in_progress"), QStringLiteral("Üretime başla")},
        {QStringLiteral("paused"), QStringLiteral("Duraklat")},
        {QStringLiteral("quality_control"), QStringLiteral("Kalite kontrole al")},
        {QStringLiteral("completed"), QStringLiteral("Tamamla")},
        {QStringLiteral("cancelled"), QStringLiteral("İptal et")}};
    // A target not in the map is labelled with its raw name, so a move the server offers under a
    // new name still gets a button with a text.
    return e.value(hedef, hedef);
}

// Being open decides first, so the status is looked at only for an order that is no longer open.
QRgb emirTonu(const UrEmir &e) {
    if (e.acik())
        return mavi600;
    return e.durum == u"completed" ? yesil700 : gri500;
}

// Either sign is enough. The read-backs and the record table share this test, so both agree on
// which records count as undone.
bool geriAlinmis(const Json &k) {
    return urB(azAlan(k, "reversed")) || !urS(azAlan(k, "reversed_at")).isEmpty();
}

QList<qint64> kayitKimlikleri(const UrEmirDetay &d) {
    QList<qint64> l;
    for (const Json &k : d.kayitlar)
        l.push_back(urI(azAlan(k, "id")));
    return l;
}

// Declared ahead because the constructor sets it as the default of kayitSor; the body stands at
// the end of the file.
QCoro::Task<std::optional<UrKayitGirdisi>> kayitPenceresi(QWidget *baglam, QString baslik, QString birim,
                                                          UrKayitGirdisi baslangic);

} // namespace

// The summary is watched beside the order because the user's rights come with it, not with the
// order.
UrEmirPenceresi::UrEmirPenceresi(Kapsayici &oturum, qint64 emirId, QWidget *ust)
    : UrYazmaPenceresi(oturum, ust), emirId_(emirId), izleme_(urEmirProvider(oturum).izle(emirId)),
      ozet_(urOzetProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("urEmirPenceresi"));
    kayitSor = kayitPenceresi;
    // Writes left open by an earlier window or run come up first, and are read back at once.
    for (const char *tur : {"kayit", "durum", "kontrol", "sil"})
        yazici(QString::fromLatin1(tur), emirId_);
    // So are the undos of this order's records.
    if (const std::shared_ptr<BekleyenYazmalar> dosya = urBekleyenYazmalar(oturum)) {
        // The colon after the order number keeps orders apart: the prefix of order 12 is
        // "emir:12:geri:", which does not match "emir:120:geri:7". For "emir:12:geri:7" the part
        // after the 13 characters of the prefix is "7", the record's id.
        const QString onek = QStringLiteral("emir:%1:geri:").arg(emirId_);
        for (const auto &[anahtar, kayit] : dosya->hepsi())
            if (anahtar.startsWith(onek))
                yazici(QStringLiteral("geri"), anahtar.mid(onek.size()).toLongLong());
    }
    // Either source may arrive first or change alone, so both lead to ciz; rights that come after
    // the order still bring up their buttons.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &UrEmirPenceresi::ciz);
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &UrEmirPenceresi::ciz);
    ciz();
}

UrEmirPenceresi::~UrEmirPenceresi() = default;

// Never below zero: with 10 planned and 12 produced it gives 0. Rejected pieces are not counted
// in, so 10 planned, 4 produced and 1 rejected leave 6.
double UrEmirPenceresi::kalan(const UrEmir &e) {
    return std::max(0.0, e.planlanan - e.uretilen);
}

// Sets up the writer for one kind of write. The key tells open writes apart: a record for order 12
// is "emir:12:kayit", the undo of record 7 is "emir:12:geri:7", so undos of two records do not
// share a key. kimlik counts only for "geri". The constructor takes undo keys apart again, so
// their form must change in both places together.
UrYazici *UrEmirPenceresi::yazici(const QString &tur, qint64 kimlik) {
    const QString anahtar = tur == u"geri" ? QStringLiteral("emir:%1:geri:%2").arg(emirId_).arg(kimlik)
                                           : QStringLiteral("emir:%1:").arg(emirId_) + tur;
    // The read-backs capture the client and the order id instead of this, so they do not reach
    // into the window when they run.
    UrIstemci *istemci = &urIstemciProvider(oturum_);
    const qint64 emirId = emirId_;
    UrYazici::Ayar ayar{.anahtar = anahtar};
    if (tur == u"kayit") {
        ayar.yol = QStringLiteral("emir-uretim-kaydi");
        // Stored when the order shows a record the window did not know, of the same quantities.
        ayar.geriOku = [istemci, emirId](Json govde, Json ek) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
            // The inner lambda captures nothing and gets all it needs as parameters. A coroutine
            // copies its parameters into its frame, while captures stay in the closure object,
            // which may be gone when the coroutine resumes after co_await.
            return [](UrIstemci *c, qint64 id, Json g, Json e) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
                const UrEmirDetay d = co_await c->emir(id);
                // Known ids are gathered from two forms of the extra data: "kayitlar_ham" holds
                // whole records, "kayitlar" holds bare ids as uretimKaydi writes them.
                QList<qint64> bilinen;
                for (const Json &k : urL(azAlan(e, "kayitlar_ham")))
                    bilinen.push_back(urI(azAlan(k, "id")));
                // A missing or differently shaped entry adds no ids and does not stop the
                // read-back.
                if (const Json &l = azAlan(e, "kayitlar"); l.is_array())
                    for (const Json &k : l)
                        bilinen.push_back(urI(k));
                for (const Json &k : d.kayitlar) {
                    const qint64 kid = urI(azAlan(k, "id"));
                    // A record known before the send cannot be the one just sent, and an undone
                    // one is no proof that the production stands.
                    if (bilinen.contains(kid) || geriAlinmis(k))
                        continue;
                    // Both quantities must agree, and the first such record is taken. With 5 and 6
                    // known and 10 sound, 1 rejected sent, a record 6 of 10 and 1 is passed over
                    // and a new record 7 of 10 and 1 is the answer.
                    if (emSayi(k, "good_quantity", "saglam") == urD(azAlan(g, "saglam")) &&
                        emSayi(k, "rejected_quantity", "hatali") == urD(azAlan(g, "hatali")))
                        co_return UrYazmaSonucu{.mesaj = {}, .veri = Json{{"kayit_id", kid}}};
                }
                // Nullopt says that the order shows no sign of the write, which is not the same as
                // a refusal.
                co_return std::nullopt;
            }(istemci, emirId, std::move(govde), std::move(ek));
        };
    } else if (tur == u"durum") {
        ayar.yol = QStringLiteral("emir-durum");
        ayar.geriOku = [istemci, emirId](Json govde, Json) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
            return [](UrIstemci *c, qint64 id, Json g) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
                const UrEmirDetay d = co_await c->emir(id);
                // The state alone is the sign: if the target was "ready" and the order now reads
                // "ready", the move counts as done.
                if (d.emir.durum == urS(azAlan(g, "hedef")))
                    co_return UrYazmaSonucu{};
                co_return std::nullopt;
            }(istemci, emirId, std::move(govde));
        };
    } else if (tur == u"geri") {
        ayar.yol = QStringLiteral("kayit-geri-al");
        ayar.geriOku = [istemci, emirId](Json govde, Json) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
            return [](UrIstemci *c, qint64 id, Json g) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
                const UrEmirDetay d = co_await c->emir(id);
                // The record must be found and be marked undone; a record that is absent from the
                // order gives no answer.
                for (const Json &k : d.kayitlar)
                    if (urI(azAlan(k, "id")) == urI(azAlan(g, "kayit_id")) && geriAlinmis(k))
                        co_return UrYazmaSonucu{};
                co_return std::nullopt;
            }(istemci, emirId, std::move(govde));
        };
    } else if (tur == u"sil") {
        // Delete and the material check leave geriOku at its default, unlike the three kinds
        // above, whose result can be seen in the order.
        ayar.yol = QStringLiteral("emir-sil");
    } else {
        // Takes every kind not named above. A new kind needs its own branch, or it would be sent
        // as a material check.
        ayar.yol = QStringLiteral("emir-kontrol");
    }
    return yaziciKur(anahtar, ayar);
}

void UrEmirPenceresi::tazele() {
    urEmirProvider(oturum_).yenile(emirId_);
}

void UrEmirPenceresi::ciz() {
    const auto &s = izleme_.durum();
    // Only a missing value leads to the loading or error view. An order already read stays on show
    // during a reload and after a failed one.
    if (!s.deger) {
        okunmadanCiz(QStringLiteral("Üretim emri"), s.yukleniyor, s.hata);
        return;
    }
    const UrEmirDetay &d = *s.deger;
    baslikAyarla(d.emir.no + QStringLiteral(" · ") + d.emir.urunAd);
    govdeAyarla(govdeKur(d));
    // Body and buttons are rebuilt on each call, so the buttons vanish while a write is running
    // and come back with the next ciz.
    eylemlerAyarla(mesgul_ ? QList<QWidget *>{} : eylemlerKur(d), mesgul_);
}

QWidget *UrEmirPenceresi::govdeKur(const UrEmirDetay &d) {
    const UrEmir &e = d.emir;
    // Until the summary has a value the rights are a default UrYetki; the summary's signal then
    // draws the body again.
    const UrYetki yetki = ozet_.durum().deger ? ozet_.durum().deger->yetki : UrYetki{};
    auto *w = new QWidget;
    QVBoxLayout *k = govdeDuzeni(w);

    auto *ozet = new QWidget;
    auto *sd = new SarmaliDuzen(12, 6, false, ozet);
    sd->setContentsMargins(0, 0, 0, 0);
    sd->addWidget(urRozet(urEmirDurumEtiketi(e.durum), emirTonu(e)));
    const auto gri = [](const QString &m) {
        return urEtiket(m, 12.5, QFont::Normal, gri500);
    };
    sd->addWidget(gri(QStringLiteral("Plan: ") + urSayi(e.planlanan) + u' ' + e.birim +
                      QStringLiteral(" · üretilen ") + urSayi(e.uretilen) + QStringLiteral(" · hatalı ") +
                      urSayi(e.hatali)));
    // This line and the ones after it appear only when their name is filled, so an order without a
    // recipe or store shows no empty label.
    if (const QString r = emMetin(d.ham, "bom_name"); !r.isEmpty())
        sd->addWidget(gri(QStringLiteral("Reçete: ") + r + QStringLiteral(" v") +
                          QString::number(urI(azAlan(d.ham, "bom_version")))));
    if (const QString m = emMetin(d.ham, "depo_ad"); !m.isEmpty())
        sd->addWidget(gri(QStringLiteral("Mamul deposu: ") + m));
    if (const QString m = emMetin(d.ham, "malzeme_depo_ad"); !m.isEmpty())
        sd->addWidget(gri(QStringLiteral("Malzeme deposu: ") + m));
    if (!e.ustNo.isEmpty())
        sd->addWidget(gri(QStringLiteral("Üst emir: ") + e.ustNo));
    k->addWidget(ozet);

    k->addWidget(urBaslik(d.kontrolDurum.isEmpty() ? QStringLiteral("Malzemeler")
                                                   : QStringLiteral("Malzemeler · ") + d.kontrolDurum));
    if (d.kontrolSatirlari.isEmpty()) {
        k->addWidget(urEtiket(QStringLiteral("Malzeme satırı yok."), 12.5, QFont::Normal, gri500));
    } else {
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Malzeme"), 4),
                                DpxSutun::sabit(QStringLiteral("Gerekli"), 100, true),
                                DpxSutun::sabit(QStringLiteral("Stok"), 90, true),
                                DpxSutun::sabit(QStringLiteral("Serbest"), 90, true),
                                DpxSutun::sabit(QStringLiteral("Eksik"), 90, true),
                                DpxSutun::sabit(QStringLiteral("Tüketilen"), 90, true)},
                               760);
        t->setObjectName(QStringLiteral("urMalzemeler"));
        // The row builder keeps its own copy, since it runs later than this call and d refers to a
        // state that a reload may replace. QList shares its data, so the copy costs little.
        const QList<Json> satirlar = d.kontrolSatirlari;
        t->satirKurucuAyarla(int(satirlar.size()), [satirlar](int i) {
            const Json &m = satirlar[i];
            const double eksik = emSayi(m, "eksik");
            DpxHucre malzeme =
                DpxHucre::satirlar({{DpxParca::metin(emMetin(m, "kart_ad"), {.agirlik = QFont::DemiBold})},
                                    {DpxParca::metin(emMetin(m, "kart_kod"),
                                                     {.boyut = 11.5, .renk = QColor::fromRgba(gri500)})}});
            // What the check worked out goes before the order's stored figure: with gerekli_kalan
            // 3 and required_quantity 8 the cell shows 3, and a gerekli_kalan of 0 shows 0. A
            // shortage of zero or less becomes a dash.
            return DpxSatir{
                malzeme,
                urSayi(emSayi(m, "gerekli_kalan", "required_quantity")) + u' ' + emMetin(m, "unit"),
                urSayi(emSayi(m, "stok", "kart_stok")),
                urSayi(emSayi(m, "serbest")),
                eksik > 0 ? DpxHucre::metin(urSayi(eksik),
                                            {.agirlik = QFont::Bold, .renk = QColor::fromRgba(kirmizi600)})
                          : DpxHucre::metin(QStringLiteral("—"), {.agirlik = QFont::Bold}),
                urSayi(emSayi(m, "consumed_quantity"))};
        });
        k->addWidget(t);
    }

    if (!d.kayitlar.isEmpty()) {
        k->addWidget(urBaslik(QStringLiteral("Üretim kayıtları")));
        // A table that builds a row when it is first shown: an order may carry a thousand records.
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Kayıt"), 1)}, 0);
        t->setObjectName(QStringLiteral("urKayitlar"));
        const QList<Json> kayitlar = d.kayitlar;
        // Fixed for this build of the table; a change in the rights or in mesgul_ shows after the
        // next ciz.
        const bool geriAlabilir = yetki.emirGeriAl() && !mesgul_;
        // The link may be clicked when the window is already gone, so it goes through a QPointer
        // and carries just the record's id.
        QPointer<UrEmirPenceresi> ben(this);
        t->satirKurucuAyarla(int(kayitlar.size()), [kayitlar, geriAlabilir, ben](int i) {
            const Json &r = kayitlar[i];
            QString metin = emMetin(r, "created_at") + QStringLiteral(" · sağlam ") +
                            urSayi(emSayi(r, "good_quantity", "saglam")) + QStringLiteral(" · hatalı ") +
                            urSayi(emSayi(r, "rejected_quantity", "hatali"));
            if (const QString u = emMetin(r, "kullanici"); !u.isEmpty())
                metin += QStringLiteral(" · ") + u;
            const bool geri = geriAlinmis(r);
            if (geri)
                metin += QStringLiteral(" · GERİ ALINDI");
            DpxHucreSatiri satir{DpxParca::metin(metin, {.boyut = 12.4, .renk = QColor::fromRgba(gri700)})};
            if (geriAlabilir && !geri) {
                const qint64 kid = urI(azAlan(r, "id"));
                satir.push_back(DpxParca::baglanti(QStringLiteral("Geri al"), [ben, kid] {
                    if (ben)
                        ben->geriAl(kid);
                }));
            }
            return DpxSatir{DpxHucre::satirlar({satir})};
        });
        k->addWidget(t);
    }

    if (!d.loglar.isEmpty()) {
        k->addWidget(urBaslik(QStringLiteral("Geçmiş")));
        // Shows at most the first 15 entries in the order they came: of 40 entries, 25 are left
        // out.
        for (qsizetype i = 0; i < d.loglar.size() && i < 15; ++i) {
            QLabel *l = urEtiket(emMetin(d.loglar[i], "created_at") + QStringLiteral(" · ") +
                                     emMetin(d.loglar[i], "message"),
                                 12, QFont::Normal, gri500);
            l->setObjectName(QStringLiteral("urLog"));
            l->setWordWrap(true);
            k->addWidget(l);
        }
    }
    k->addStretch();
    return w;
}

// Which buttons appear depends on the order's state, the user's rights and the moves the server
// lists. The link to the panel comes first and needs none of them.
QList<QWidget *> UrEmirPenceresi::eylemlerKur(const UrEmirDetay &d) {
    const UrYetki yetki = ozet_.durum().deger ? ozet_.durum().deger->yetki : UrYetki{};
    const UrEmir &e = d.emir;
    QList<QWidget *> l;
    const auto dugme = [&](const QString &etiket, std::function<void()> eylem, bool birincil = false) {
        auto *b = new DpxDugme({.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem)});
        b->setObjectName(QStringLiteral("urEylem"));
        l.push_back(b);
    };
    const qint64 id = e.id;
    dugme(QStringLiteral("Panelde aç"),
          [id] { siteyiAc(QStringLiteral("/uretim/emirler/detay?id=") + QString::number(id)); });
    // While a write is open, only its own ways on are offered (the band in the body).
    if (acikYazma())
        return l;
    // The check is offered in the states before production, the production record in those from
    // the start of production on; no state is in both lists.
    if (yetki.emirYonet() && (e.durum == u"planned" || e.durum == u"material_waiting" || e.durum == u"ready"))
        dugme(QStringLiteral("Malzeme kontrolü"), [this] { kontrol(); });
    if (yetki.emirYurut() &&
        (e.durum == u"in_progress" || e.durum == u"paused" || e.durum == u"quality_control"))
        dugme(
            QStringLiteral("Üretim kaydı"), [this] { uretimKaydi(); }, true);
    // A move needs both sides: the server has to list it for this order and the user's rights have
    // to allow the target.
    for (const QString &hedef : d.gecisler)
        if (yetki.gecis(hedef))
            dugme(gecisEtiketi(hedef), [this, hedef] { gecis(hedef); });
    if (yetki.emirYonet() && e.durum == u"draft")
        dugme(QStringLiteral("Sil"), [this] { sil(); });
    return l;
}

// The target comes by value, because the button that started this may be deleted by a redraw
// during the question, and its closure with it.
QCoro::Task<> UrEmirPenceresi::gecis(QString hedef) {
    QPointer<UrEmirPenceresi> ben(this);
    const auto &s = izleme_.durum();
    if (!s.deger || mesgul_)
        co_return;
    // Copied before the wait, as the state behind s may be replaced while the question is open.
    const UrEmir e = s.deger->emir;
    // Only these three moves ask first, each with a line on what it brings about; the others, such
    // as "paused", are sent at once.
    if (hedef == u"in_progress" || hedef == u"completed" || hedef == u"cancelled") {
        const QString etiket = gecisEtiketi(hedef);
        const QString madde =
            hedef == u"in_progress"
                ? QStringLiteral("Ayara göre malzemeler üretim alanına sevk edilir / rezerve edilir.")
            : hedef == u"cancelled"
                ? QStringLiteral("Rezervasyonlar bırakılır; üretilmiş miktar geri alınmaz.")
                : QStringLiteral("Emir kapanır; kalan rezervasyonlar bırakılır.");
        const DpxOnayAyari ayar{.metin = e.no + QStringLiteral(" · ") + e.urunAd,
                                .maddeler = {madde},
                                .tehlike = hedef == u"cancelled"};
        const QString baslik = etiket + u'?';
        const bool evet = co_await sorular.onay(this, baslik, etiket, ayar);
        // ben is tested before evet and before any member below, because the window may have been
        // closed during the question.
        if (!ben || !evet)
            co_return;
    }
    // "hedef" is also the key the read-back compares the order's state with, so the two must keep
    // the same name.
    Json govde{{"id", emirId_}, {"hedef", hedef.toStdString()}};
    co_await calistir(yazici(QStringLiteral("durum"), emirId_), std::move(govde), Json::object(),
                      QStringLiteral("Durum güncellendi"), false);
}

QCoro::Task<> UrEmirPenceresi::uretimKaydi() {
    QPointer<UrEmirPenceresi> ben(this);
    const auto &s = izleme_.durum();
    if (!s.deger || mesgul_)
        co_return;
    // One copy serves both the suggested quantity and the known ids, so they come from the same
    // reading even if the order is reloaded while the form is open.
    const UrEmirDetay d = *s.deger;
    // Opens with the rest as the sound quantity: with 10 planned and 4 produced the form shows 6
    // sound and 0 rejected.
    UrKayitGirdisi ilk{.saglam = urSayi(kalan(d.emir)), .hatali = QStringLiteral("0"), .not_ = {}};
    const std::optional<UrKayitGirdisi> g =
        co_await kayitSor(this, QStringLiteral("Üretim kaydı · ") + d.emir.no, d.emir.birim, ilk);
    if (!ben || !g)
        co_return;
    // The form hands the quantities over as typed text and they are turned into numbers here. This
    // relies on kayitSor having refused what urMiktarHatasi objects to.
    Json govde =
        UrIstemci::uretimKaydiGovdesi(emirId_, urMiktarOku(g->saglam), urMiktarOku(g->hatali), g->not_);
    // What the window knew before the send, for the read-back of an open outcome.
    Json bilinen = Json::array();
    // These ids travel beside the body, not in it, and let the read-back tell a new record from an
    // old one of equal quantities.
    for (qint64 k : kayitKimlikleri(d))
        bilinen.push_back(k);
    Json ek{{"kayitlar", bilinen}};
    co_await calistir(yazici(QStringLiteral("kayit"), emirId_), std::move(govde), std::move(ek),
                      QStringLiteral("Üretim kaydedildi"), false);
}

QCoro::Task<> UrEmirPenceresi::geriAl(qint64 kayitId) {
    QPointer<UrEmirPenceresi> ben(this);
    if (mesgul_)
        co_return;
    const DpxOnayAyari ayar{
        .maddeler = {QStringLiteral("Mamul girişi ve malzeme tüketimi ters hareketle iptal edilir.")},
        .tehlike = true};
    const QString baslik = QStringLiteral("Üretim kaydı geri alınsın mı?");
    const QString onay = QStringLiteral("Geri al");
    const bool evet = co_await sorular.onay(this, baslik, onay, ayar);
    if (!ben || !evet)
        co_return;
    // The body names the record and not the order, and the read-back looks for the same
    // "kayit_id".
    Json govde{{"kayit_id", kayitId}, {"not", ""}};
    co_await calistir(yazici(QStringLiteral("geri"), kayitId), std::move(govde), Json::object(),
                      QStringLiteral("Kayıt geri alındı"), false);
}

// Asks nothing beforehand and touches no member after its only wait, so it needs no QPointer.
QCoro::Task<> UrEmirPenceresi::kontrol() {
    if (mesgul_)
        co_return;
    Json govde{{"id", emirId_}};
    co_await calistir(yazici(QStringLiteral("kontrol"), emirId_), std::move(govde), Json::object(),
                      QStringLiteral("Malzeme kontrol edildi"), false);
}

// Asks no question of its own; the title goes to silOnayla together with the writer and the body.
QCoro::Task<> UrEmirPenceresi::sil() {
    Json govde{{"id", emirId_}};
    co_await silOnayla(QStringLiteral("Taslak emir silinsin mi?"), yazici(QStringLiteral("sil"), emirId_),
                       std::move(govde), QStringLiteral("Emir silindi"));
}

namespace {

// Asks for the quantities and note of one production record. The fields go back as text; nullopt
// means the window was left without saving, and uretimKaydi then sends nothing.
QCoro::Task<std::optional<UrKayitGirdisi>> kayitPenceresi(QWidget *baglam, QString baslik, QString birim,
                                                          UrKayitGirdisi baslangic) {
    auto *govde = new QWidget;
    auto *k = dpxDikeyDuzen(govde, 12);
    auto *satir = new QHBoxLayout;
    DpxGirdi *saglam = urMiktarGirdisi(baslangic.saglam);
    saglam->setObjectName(QStringLiteral("urSaglam"));
    DpxGirdi *hatali = urMiktarGirdisi(baslangic.hatali);
    hatali->setObjectName(QStringLiteral("urHatali"));
    auto *saglamAlani = new DpxAlan(QStringLiteral("Sağlam (") + birim + u')', false, saglam);
    auto *hataliAlani = new DpxAlan(QStringLiteral("Hatalı"), false, hatali);
    dpxSayiSatiriKoy(saglamAlani, saglam, DpxSayiKurali::miktar(6, birim));
    dpxSayiSatiriKoy(hataliAlani, hatali, DpxSayiKurali::miktar(6, birim));
    satir->addWidget(saglamAlani, 1);
    satir->addWidget(hataliAlani, 1);
    k->addLayout(satir);
    auto *not_ = new DpxGirdi({.metin = baslangic.not_});
    not_->setObjectName(QStringLiteral("urNot"));
    k->addWidget(new DpxAlan(QStringLiteral("Not"), false, not_));
    QLabel *bilgi =
        urEtiket(QStringLiteral("Mamul stoğa girer, malzemeler reçeteye göre tüketilir (stok hareketi "
                                "yazılır). Gerçek tüketim farklıysa web panelinden girin."),
                 12, QFont::Normal, gri500);
    bilgi->setWordWrap(true);
    k->addWidget(bilgi);
    auto *p = new DpxFormPenceresi({.baslik = baslik, .govde = govde, .enFazlaGenislik = 440});
    p->setObjectName(QStringLiteral("urKayitPenceresi"));
    p->alanKaydet(QStringLiteral("saglam"), saglamAlani);
    p->alanKaydet(QStringLiteral("hatali"), hataliAlani);
    // Compared with the starting values and not with empty fields, so a form opened with a
    // suggested 6 and closed untouched does not count as changed.
    p->kirliIslevAyarla([saglam, hatali, not_, baslangic] {
        return saglam->metin() != baslangic.saglam || hatali->metin() != baslangic.hatali ||
               not_->metin() != baslangic.not_;
    });
    // Shared by the save handler and this coroutine: the handler fills it, and it is read after
    // the wait without touching the window's fields again.
    auto sonuc = std::make_shared<std::optional<UrKayitGirdisi>>();
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, p, [p, saglam, hatali, not_, sonuc] {
        // A quantity the reader refuses or asks about is said under its field; nothing goes as 0.
        QList<std::pair<QString, QString>> hatalar;
        // Both quantities are checked before returning, so two bad fields are marked in one go.
        // The window then stays open with what was typed.
        if (const std::optional<QString> red = urMiktarHatasi(saglam->metin()))
            hatalar.append({QStringLiteral("saglam"), *red});
        if (const std::optional<QString> red = urMiktarHatasi(hatali->metin()))
            hatalar.append({QStringLiteral("hatali"), *red});
        if (!hatalar.isEmpty()) {
            p->alanHatalariAyarla(hatalar);
            return;
        }
        *sonuc = UrKayitGirdisi{saglam->metin(), hatali->metin(), not_->metin().trimmed()};
        // Comes after the result is stored, because ending the window lets the waiting coroutine
        // go on and read it.
        p->bitir(true);
    });
    const QVariant v = co_await formPenceresiAc(baglam, p);
    // An invalid QVariant means the window ended without a result, so *sonuc is read only when the
    // save handler has filled it.
    if (!v.isValid())
        co_return std::nullopt;
    co_return *sonuc;
}

} // namespace

} // namespace tarvix
