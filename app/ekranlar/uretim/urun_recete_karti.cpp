/*
 * Shows the active recipe of one stock card with its costs, or a note that there is none.
 * urunRecetesiOku reads the recipe and its detail, UrUrunReceteSaglayici holds the result by card
 * id, and ciz builds a new panel when that value or the summary changes. The buttons open a window
 * through pencereAc; when it ends with true, pencereCalistir has the provider renew the value,
 * whose signal leads back to ciz.
 */
#include "app/ekranlar/uretim/api/urun_recete_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/ekranlar/uretim/uretim_parcalari.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/ekranlar/uretim/uretim_saglayicilar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <optional>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// A product's active recipe and its detail; both none when it has no active recipe.
struct UrUrunRecetesi {
    std::optional<UrRecete> recete;
    std::optional<UrReceteDetay> detay;
};

// The detail is asked for by the recipe's id, so the second request waits for the first and is not
// made without an active recipe. c is held by reference across both waits and must outlive the
// task.
QCoro::Task<UrUrunRecetesi> urunRecetesiOku(const UrIstemci &c, qint64 kartId) {
    UrUrunRecetesi v;
    v.recete = co_await c.aktifRecete(kartId);
    if (v.recete) {
        const qint64 id = v.recete->id;
        v.detay = co_await c.recete(id);
    }
    co_return v;
}

// The card's read by stock card id, kept while a card watches it. A failure is not tried again
// while the card is shown: the next opening of the product card reads anew.
class UrUrunReceteSaglayici final : public SaglayiciAilesi<qint64, UrUrunRecetesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit UrUrunReceteSaglayici(Kapsayici &oturum)
        : SaglayiciAilesi(
              [&c = urIstemciProvider(oturum)](qint64 kartId) { return urunRecetesiOku(c, kartId); }) {}
};

UrUrunReceteSaglayici &urunReceteProvider(Kapsayici &oturum) {
    return oturum.al<UrUrunReceteSaglayici>();
}

// The arguments are taken by value because the coroutine needs them after its caller has returned.
// If the card was deleted while the window was open, the QPointer is null and degisti is not
// called; nor is it when the window ends with false.
QCoro::Task<> pencereCalistir(QPointer<QWidget> kart, QCoro::Task<bool> pencere,
                              std::function<void()> degisti) {
    const bool oldu = co_await pencere;
    if (kart && oldu)
        degisti();
}

} // namespace

struct UrunReceteKarti::Ic {
    Kapsayici &oturum;
    UrUrunReceteSaglayici::Izleme deger;
    UrOzetSaglayici::Izleme ozet;
    // What the card shows: the last value that arrived, kept over a re-read and its failure.
    std::optional<UrUrunRecetesi> son;
    QWidget *govde = nullptr;
};

UrunReceteKarti::UrunReceteKarti(Kapsayici &oturum, qint64 kartId, QWidget *ust)
    : QWidget(ust), kartId_(kartId),
      ic_(std::make_unique<Ic>(Ic{.oturum = oturum,
                                  .deger = urunReceteProvider(oturum).izle(kartId),
                                  .ozet = urOzetProvider(oturum).izle(0),
                                  .son = std::nullopt,
                                  .govde = nullptr})) {
    setObjectName(QStringLiteral("urunReceteKarti"));
    dpxDikeyDuzen(this);
    // Hidden on its own account until its value has come, so the summary keeps no room for it.
    setVisible(false);
    connect(&ic_->deger.sinyal(), &SaglayiciSinyali::degisti, this, &UrunReceteKarti::ciz);
    connect(&ic_->ozet.sinyal(), &SaglayiciSinyali::degisti, this, &UrunReceteKarti::ciz);
    // The value may already be held and then sends no signal, so a first draw is tried at once;
    // without a value ciz returns and the card stays hidden.
    ciz();
}

UrunReceteKarti::~UrunReceteKarti() = default;

// With editor false this reads son->recete, so a recipe must be present; the one button that
// passes false is made in the branch of ciz that has one.
void UrunReceteKarti::pencereAc(bool editor) {
    Kapsayici &oturum = ic_->oturum;
    const qint64 kartId = kartId_;
    QCoro::Task<bool> pencere =
        editor ? urReceteEditoru(this, oturum) : urReceteDetayPenceresi(this, oturum, ic_->son->recete->id);
    pencereCalistir(this, std::move(pencere),
                    [&oturum, kartId] { urunReceteProvider(oturum).yenile(kartId); });
}

void UrunReceteKarti::ciz() {
    if (const auto &v = ic_->deger.durum().deger)
        ic_->son = v;
    if (!ic_->son)
        return;
    const UrUrunRecetesi &v = *ic_->son;
    // Null until the summary has come: the create button is left out until then, and the summary's
    // own signal draws the card again.
    const UrOzet *ozet = ic_->ozet.durum().deger ? &*ic_->ozet.durum().deger : nullptr;

    auto *p = new UrPanel;
    p->setObjectName(QStringLiteral("urReceteKartGovdesi"));
    auto *d = dpxDikeyDuzen(p, 6, {14, 12, 14, 12});
    d->addWidget(urEtiket(QStringLiteral("Reçete"), 14, QFont::Bold, gri900));
    const auto satir = [&](const QString &metin, int agirlik, QRgb renk, const char *ad) {
        QLabel *l = urEtiket(metin, 12.5, agirlik, renk);
        l->setObjectName(QString::fromLatin1(ad));
        l->setWordWrap(true);
        d->addWidget(l);
        return l;
    };
    const auto dugme = [&](const QString &etiket, bool editor, const char *ad) {
        auto *b =
            new DpxDugme({.etiket = etiket, .simge = editor ? Ikon{0x2b} : Ikon{}, .eylem = [this, editor] {
                              pencereAc(editor);
                          }});
        b->setObjectName(QString::fromLatin1(ad));
        auto *sat = new QHBoxLayout;
        sat->addWidget(b);
        sat->addStretch();
        d->addLayout(sat);
    };
    if (!v.recete) {
        satir(QStringLiteral("Bu ürünün aktif reçetesi yok."), QFont::Normal, gri500, "urReceteYok");
        if (ozet && ozet->yetki.receteYonet())
            dugme(QStringLiteral("Ürünü reçete et"), true, "urReceteEt");
    } else {
        const UrRecete &r = *v.recete;
        // A recipe without a name goes by its product: urunAd "Masa", version 3 and 5 items give
        // "Masa · v3 · 5 malzeme".
        QLabel *ilk =
            satir((r.ad.isEmpty() ? r.urunAd : r.ad) + QStringLiteral(" · v") + QString::number(r.versiyon) +
                      QStringLiteral(" · ") + QString::number(r.kalemSayisi) + QStringLiteral(" malzeme"),
                  QFont::DemiBold, gri900, "urReceteAdi");
        // Caps the wrapped name at two lines plus 2 px: a line spacing of 17 allows 36 px, and a
        // longer name is cut there.
        ilk->setMaximumHeight(ilk->fontMetrics().lineSpacing() * 2 + 2);
        // Null when the detail or its tree is absent; the cost is then a dash, without the note on
        // missing costs.
        const UrAgac *agac = v.detay && v.detay->agac ? &*v.detay->agac : nullptr;
        QString maliyet = QStringLiteral("Reçete maliyeti: ") +
                          (agac && agac->birim ? urTl(*agac->birim) : QStringLiteral("—"));
        if (agac && agac->eksik)
            maliyet += QStringLiteral(" (eksik maliyet var)");
        satir(maliyet, QFont::Normal, gri900, "urReceteMaliyeti");
        if (v.detay)
            satir(QStringLiteral("Kartta: ") + urTl(v.detay->urunBirimMaliyet), QFont::Normal, gri500,
                  "urKarttakiMaliyet");
        dugme(QStringLiteral("Reçeteyi aç"), false, "urReceteyiAc");
    }
    urYerineKoy(layout(), ic_->govde, p);
    setVisible(true);
}

} // namespace tarvix
