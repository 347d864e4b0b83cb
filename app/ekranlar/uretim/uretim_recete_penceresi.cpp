// The recipe detail window: the recipe's components, cost lines, costs and versions, and its
// life-cycle actions by the user's rights and the recipe's state. Each write goes under its
// request id; an open outcome reads the recipe back and offers only the same write again.
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/uretim/ur_hata_metni.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// A state other than active or draft, an unknown one included, falls through to grey.
QRgb receteTonu(const QString &durum) {
    if (durum == u"active")
        return yesil700;
    if (durum == u"draft")
        return amber600;
    return gri500;
}

// A missing cost shows a dash, while a cost of 0 is still written as an amount, so "unknown" and
// "free" stay apart.
QString tlVeyaCizgi(const std::optional<double> &x) {
    return x ? urTl(*x) : QStringLiteral("—");
}

} // namespace

UrRecetePenceresi::UrRecetePenceresi(Kapsayici &oturum, qint64 receteId, QWidget *ust)
    : UrYazmaPenceresi(oturum, ust), receteId_(receteId), izleme_(urReceteProvider(oturum).izle(receteId)),
      ozet_(urOzetProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("urRecetePenceresi"));
    // Defaults for the two replaceable openers; they are only called from duzenle() and
    // emirAcIste(), so a test can swap them after construction.
    editoruAc = [](QWidget *b, Kapsayici &o, UrReceteDetay d) {
        return urReceteEditoru(b, o, std::move(d));
    };
    emirAc = [](QWidget *b, Kapsayici &o, qint64 kart, QString ad) {
        return urEmirOlusturPenceresi(b, o, kart, std::move(ad));
    };
    // The writers are asked for before the first ciz(), which may already consult acikYazma() to
    // choose the actions.
    for (const char *tur : {"durum", "versiyon", "sil"})
        yazici(QString::fromLatin1(tur));
    // Both sources redraw the window: the recipe gives the content and state, the summary gives
    // the rights that decide which buttons appear. They load independently, so either may arrive
    // first.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &UrRecetePenceresi::ciz);
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &UrRecetePenceresi::ciz);
    // Draws what the providers hold right now; the signals above only report later changes.
    ciz();
}

UrRecetePenceresi::~UrRecetePenceresi() = default;

// Builds the settings of one kind of write for this recipe. For recipe 12 and "sil" the key is
// "recete:12:sil" and the path "recete-sil", so writes of different kinds or recipes never share a
// key.
UrYazici *UrRecetePenceresi::yazici(const QString &tur) {
    UrIstemci *istemci = &urIstemciProvider(oturum_);
    const qint64 id = receteId_;
    UrYazici::Ayar ayar{.anahtar = QStringLiteral("recete:%1:").arg(id) + tur,
                        .yol = QStringLiteral("recete-") + tur};
    // Only the state change gets a read-back: the recipe is read again and its state compared with
    // the one that was sent. If "active" was sent and the recipe now reads "active", the write
    // counts as done with an empty result; any other state gives nullopt, meaning not confirmed.
    if (tur == u"durum")
        ayar.geriOku = [istemci, id](Json govde, Json) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
            // The coroutine is a captureless lambda that takes its values as parameters, because
            // parameters are copied into the coroutine frame. Captures would live in the lambda
            // object, which may be gone by the time the read resumes.
            return [](UrIstemci *c, qint64 rid, Json g) -> QCoro::Task<std::optional<UrYazmaSonucu>> {
                const UrReceteDetay d = co_await c->recete(rid);
                if (d.recete.durum == urS(azAlan(g, "durum")))
                    co_return UrYazmaSonucu{};
                co_return std::nullopt;
            }(istemci, id, std::move(govde));
        };
    return yaziciKur(tur, ayar);
}

// Reads only this recipe again, not the lists; its change signal then leads back to ciz().
void UrRecetePenceresi::tazele() {
    urReceteProvider(oturum_).yenile(receteId_);
}

// Rebuilds title, body and actions from the provider's current state on each change. Without a
// value it shows loading or the error; once there is a value, that value is drawn even while a
// reload runs or after one has failed.
void UrRecetePenceresi::ciz() {
    const auto &s = izleme_.durum();
    if (!s.deger) {
        okunmadanCiz(QStringLiteral("Reçete"), s.yukleniyor, s.hata);
        return;
    }
    const UrReceteDetay &d = *s.deger;
    baslikAyarla(d.recete.urunAd + QStringLiteral(" · v") + QString::number(d.recete.versiyon));
    govdeAyarla(govdeKur(d));
    // While a write runs the buttons are replaced by the spinner, so no second action can be
    // started from the band.
    eylemlerAyarla(mesgul_ ? QList<QWidget *>{} : eylemlerKur(d), mesgul_);
}

// Makes a fresh, parentless body from the recipe; govdeAyarla takes it over and drops the previous
// one. Sections without data are left out rather than shown empty.
QWidget *UrRecetePenceresi::govdeKur(const UrReceteDetay &d) {
    const UrRecete &r = d.recete;
    auto *w = new QWidget;
    QVBoxLayout *k = govdeDuzeni(w);
    const auto gri = [](const QString &m) {
        return urEtiket(m, 12.5, QFont::Normal, gri500);
    };
    auto *ozet = new QWidget;
    auto *sd = new SarmaliDuzen(12, 6, false, ozet);
    sd->setContentsMargins(0, 0, 0, 0);
    sd->addWidget(urRozet(urReceteDurumEtiketi(r.durum), receteTonu(r.durum)));
    sd->addWidget(gri(r.urunKod + QStringLiteral(" · çıktı ") + urSayi(r.ciktiMiktar) + u' ' + r.ciktiBirim));
    if (!d.aktiflestiren.isEmpty())
        sd->addWidget(gri(QStringLiteral("Aktifleştiren: ") + d.aktiflestiren + QStringLiteral(" · ") +
                          d.aktiflestirme));
    k->addWidget(ozet);
    if (!d.notlar.isEmpty()) {
        QLabel *n = gri(d.notlar);
        n->setWordWrap(true);
        k->addWidget(n);
    }
    k->addWidget(urBaslik(QStringLiteral("Malzemeler (") + QString::number(d.kalemler.size()) + u')'));
    auto *t = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Malzeme"), 4), DpxSutun::sabit(QStringLiteral("Miktar"), 120, true),
         DpxSutun::sabit(QStringLiteral("Fire"), 70, true), DpxSutun::sabit(QStringLiteral("Stok"), 90, true),
         DpxSutun::sabit(QStringLiteral("Birim maliyet"), 110, true)},
        760);
    t->setObjectName(QStringLiteral("urKalemler"));
    // The row builder keeps its own copy of the list: d refers to the provider's value, which a
    // reload can replace while the table still asks for rows.
    const QList<UrKalem> kalemler = d.kalemler;
    t->satirKurucuAyarla(int(kalemler.size()), [kalemler](int i) {
        const UrKalem &kl = kalemler[i];
        QStringList alt;
        // Empty parts are skipped so no stray separator appears: code "M-1", optional and without
        // a note gives "M-1 · opsiyonel".
        for (const QString &p : {kl.kartKod, kl.opsiyonel ? QStringLiteral("opsiyonel") : QString(), kl.not_})
            if (!p.isEmpty())
                alt << p;
        // A component without a card name is shown by its card id, such as "#45".
        const QString ad = kl.kartAd.isEmpty() ? u'#' + QString::number(kl.kartId) : kl.kartAd;
        DpxYaziStili adStili{.agirlik = QFont::DemiBold};
        // Red marks a component whose card does not exist.
        if (!kl.kartVar)
            adStili.renk = QColor::fromRgba(kirmizi600);
        QList<DpxHucreSatiri> satirlar{{DpxParca::metin(ad, adStili)}};
        if (!alt.isEmpty())
            satirlar.push_back({DpxParca::metin(alt.join(QStringLiteral(" · ")),
                                                {.boyut = 11.5, .renk = QColor::fromRgba(gri500)})});
        // Waste and unit cost show a dash at 0, but stock is written out even at 0, since an empty
        // stock is information too.
        return DpxSatir{DpxHucre::satirlar(satirlar), urSayi(kl.miktar, 6) + u' ' + kl.birim,
                        kl.fire > 0 ? u'%' + urSayi(kl.fire) : QStringLiteral("—"),
                        urSayi(kl.kartStok) + u' ' + kl.kartBirim,
                        kl.kartBirimMaliyet > 0 ? urTl(kl.kartBirimMaliyet) : QStringLiteral("—")};
    });
    k->addWidget(t);
    if (!d.giderler.isEmpty()) {
        k->addWidget(urBaslik(QStringLiteral("Üretim giderleri")));
        double toplam = 0;
        for (const Json &g : d.giderler) {
            // The line amount is taken from the data, not recomputed from quantity times unit
            // price, and the total sums these same amounts: lines of 10 and 5.5 give 15.5.
            const double tutar = urD(azAlan(g, "tutar"));
            toplam += tutar;
            QLabel *l =
                urEtiket(urS(azAlan(g, "ad")) + QStringLiteral(": ") + urSayi(urD(azAlan(g, "miktar"))) +
                             u' ' + urS(azAlan(g, "birim")) + QStringLiteral(" × ") +
                             urTl(urD(azAlan(g, "birim_fiyat"))) + QStringLiteral(" = ") + urTl(tutar),
                         12.4, QFont::Normal, gri700);
            l->setObjectName(QStringLiteral("urGider"));
            k->addWidget(l);
        }
        k->addWidget(
            gri(QStringLiteral("Toplam gider: ") + urTl(toplam) + QStringLiteral(" (çıktı başına)")));
    }
    // The cost section needs a cost tree that was both delivered and marked ok; otherwise it is
    // left out whole.
    if (d.agac && d.agac->ok) {
        const UrAgac &a = *d.agac;
        k->addWidget(urBaslik(QStringLiteral("Maliyet (") + urSayi(a.miktar) + u' ' + r.ciktiBirim + u')'));
        auto *m = new QWidget;
        m->setObjectName(QStringLiteral("urMaliyet"));
        auto *ms = new SarmaliDuzen(14, 4, false, m);
        ms->setContentsMargins(0, 0, 0, 0);
        ms->addWidget(urEtiket(QStringLiteral("Birim: ") + tlVeyaCizgi(a.birim), 13, QFont::Bold, gri900));
        ms->addWidget(
            urEtiket(QStringLiteral("Toplam: ") + tlVeyaCizgi(a.toplam), 13, QFont::Normal, gri900));
        ms->addWidget(gri(QStringLiteral("Kartta: ") + urTl(d.urunBirimMaliyet)));
        // Says why the figures above may be too low or show a dash.
        if (a.eksik)
            ms->addWidget(
                urEtiket(QStringLiteral("Bazı malzemelerin maliyeti yok"), 12.5, QFont::Medium, amber600));
        k->addWidget(m);
        for (const QString &u : a.uyarilar)
            k->addWidget(urEtiket(QStringLiteral("⚠ ") + u, 12, QFont::Normal, amber600));
    }
    // A single version would only repeat the badge and title, so the list starts at two.
    if (d.versiyonlar.size() > 1) {
        k->addWidget(urBaslik(QStringLiteral("Versiyonlar")));
        auto *v = new QWidget;
        auto *vs = new SarmaliDuzen(6, 6, false, v);
        vs->setContentsMargins(0, 0, 0, 0);
        for (const UrRecete &o : d.versiyonlar) {
            QLabel *c = urEtiket(u'v' + QString::number(o.versiyon) + QStringLiteral(" · ") +
                                     urReceteDurumEtiketi(o.durum),
                                 12, QFont::Medium, gri700);
            // The version on display is matched by id and gets its own object name and a blue
            // background; the labels are not clickable.
            c->setObjectName(o.id == r.id ? QStringLiteral("urSurumSecili") : QStringLiteral("urSurum"));
            c->setStyleSheet(
                QStringLiteral(
                    "color:%1;background:%2;border:1px solid %3;border-radius:8px;padding:3px 8px;")
                    .arg(Tema::stilRengi(gri700), Tema::stilRengi(o.id == r.id ? mavi50 : beyaz),
                         Tema::stilRengi(gri200)));
            vs->addWidget(c);
        }
        k->addWidget(v);
    }
    // Takes the spare height, so a short recipe stays at the top instead of spreading out.
    k->addStretch();
    return w;
}

// Chooses the buttons from the rights and the recipe's state. With all rights a draft offers
// Düzenle, Aktifleştir and Sil; an active recipe Yeni versiyon, Pasife al and Üretim emri aç; a
// passive one Yeni versiyon and Aktifleştir. Until the summary is loaded a default UrYetki stands
// in, and the summary's signal redraws the band.
QList<QWidget *> UrRecetePenceresi::eylemlerKur(const UrReceteDetay &d) {
    const UrYetki yetki = ozet_.durum().deger ? ozet_.durum().deger->yetki : UrYetki{};
    const QString &durum = d.recete.durum;
    QList<QWidget *> l;
    const auto dugme = [&](const QString &etiket, std::function<void()> eylem, bool birincil = false) {
        // Created without a parent; eylemlerAyarla takes the finished list over.
        auto *b = new DpxDugme({.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem)});
        b->setObjectName(QStringLiteral("urEylem"));
        l.push_back(b);
    };
    const qint64 id = receteId_;
    dugme(QStringLiteral("Panelde aç"),
          [id] { siteyiAc(QStringLiteral("/uretim/receteler/detay?id=") + QString::number(id)); });
    // While a write's outcome is open only the panel link remains, so no different write can start
    // before that one is settled.
    if (acikYazma())
        return l;
    if (yetki.receteYonet() && durum == u"draft")
        dugme(QStringLiteral("Düzenle"), [this] { duzenle(); });
    if (yetki.receteYonet() && durum != u"draft")
        dugme(QStringLiteral("Yeni versiyon"), [this] { yeniVersiyon(); });
    if (yetki.receteAktif() && durum != u"active")
        dugme(
            QStringLiteral("Aktifleştir"), [this] { aktiflestir(); }, true);
    if (yetki.receteAktif() && durum == u"active")
        dugme(QStringLiteral("Pasife al"), [this] { pasifeAl(); });
    if (yetki.emirYonet() && durum == u"active")
        dugme(QStringLiteral("Üretim emri aç"), [this] { emirAcIste(); });
    if (yetki.receteYonet() && durum == u"draft")
        dugme(QStringLiteral("Sil"), [this] { sil(); });
    return l;
}

QCoro::Task<> UrRecetePenceresi::duzenle() {
    // The window may be deleted while the editor is open; members may be touched after the await
    // only if this pointer still holds.
    QPointer<UrRecetePenceresi> ben(this);
    const auto &s = izleme_.durum();
    if (!s.deger || mesgul_)
        co_return;
    // The recipe is passed by value, so a reload behind the editor does not change the draft being
    // edited.
    const bool oldu = co_await editoruAc(this, oturum_, *s.deger);
    if (!ben || !oldu)
        co_return;
    // The flag is set before the reload, so closing the window in between still reports the change
    // to the opener.
    degistiAyarla();
    urReceteProvider(oturum_).yenile(receteId_);
}

QCoro::Task<> UrRecetePenceresi::yeniVersiyon() {
    if (mesgul_)
        co_return;
    Json govde{{"id", receteId_}};
    co_await calistir(yazici(QStringLiteral("versiyon")), std::move(govde), Json::object(),
                      QStringLiteral("Yeni taslak versiyon oluşturuldu"), true);
}

QCoro::Task<> UrRecetePenceresi::aktiflestir() {
    // Guards the wait for the answer below: the window can go while the question is open.
    QPointer<UrRecetePenceresi> ben(this);
    if (mesgul_)
        co_return;
    const DpxOnayAyari ayar{.maddeler = {QStringLiteral("Ürünün önceki aktif reçetesi pasife alınır."),
                                         QStringLiteral("Ürün maliyeti bu reçeteden yeniden hesaplanır.")}};
    const QString baslik = QStringLiteral("Reçete aktifleştirilsin mi?");
    const QString onay = QStringLiteral("Aktifleştir");
    const bool evet = co_await sorular.onay(this, baslik, onay, ayar);
    // A refusal and a vanished window both end here, before anything is sent.
    if (!ben || !evet)
        co_return;
    // The "durum" sent here is also the value the read-back in yazici() compares with the recipe.
    Json govde{{"id", receteId_}, {"durum", "active"}};
    co_await calistir(yazici(QStringLiteral("durum")), std::move(govde), Json::object(),
                      QStringLiteral("Reçete aktif"), false);
}

// Runs without a question, unlike activation. It uses the same "durum" writer and key as
// aktiflestir(), so both directions of the state change share one write flow.
QCoro::Task<> UrRecetePenceresi::pasifeAl() {
    if (mesgul_)
        co_return;
    Json govde{{"id", receteId_}, {"durum", "passive"}};
    co_await calistir(yazici(QStringLiteral("durum")), std::move(govde), Json::object(),
                      QStringLiteral("Reçete pasif"), false);
}

QCoro::Task<> UrRecetePenceresi::emirAcIste() {
    QPointer<UrRecetePenceresi> ben(this);
    const auto &s = izleme_.durum();
    if (!s.deger || mesgul_)
        co_return;
    // Copied before the await, because s refers to the provider's state and may hold another value
    // once the order window closes.
    const UrRecete r = s.deger->recete;
    const bool oldu = co_await emirAc(this, oturum_, r.kartId, r.urunAd);
    // Only the flag is set, so the opener refreshes; this recipe is not read again here.
    if (ben && oldu)
        degistiAyarla();
}

// The question and the write both run in silOnayla; the button for it is offered only on a draft.
QCoro::Task<> UrRecetePenceresi::sil() {
    Json govde{{"id", receteId_}};
    co_await silOnayla(QStringLiteral("Taslak reçete silinsin mi?"), yazici(QStringLiteral("sil")),
                       std::move(govde), QStringLiteral("Reçete silindi"));
}

} // namespace tarvix
