/*
 * Builds the detail column's header strip, approval card, account card and the block of parties
 * and amounts, each from one FatDetay in its constructor. They do not update themselves: the
 * screen makes new ones on each redraw, so a condition is decided once, during construction. Strip
 * actions go back to the screen through callbacks, while the account card opens its own dialogs
 * and approval and cancellation lead to the web panel. The strip and the account card also keep
 * their buttons in a list, from which eylemler() and eylem() answer by label. Small functions at
 * the top choose the counterpart, the texts and the web paths.
 */
#include "app/ekranlar/fatura/fat_detay_kartlari.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/fatura/fat_cari_pencereleri.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Wrapping is switched on for every label made here; a caller that needs a single line turns it
// off again, as the invoice number does.
QLabel *yazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    QLabel *e = fatYazi(metin, boyut, renk, ust, agirlik, false);
    e->setWordWrap(true);
    return e;
}

// Takes over the widgets it is given, so callers may create them without a parent. Rows wrap when
// the width runs out.
QWidget *sarmali(QWidget *ust, const QList<QWidget *> &ogeler) {
    auto *w = new QWidget(ust);
    auto *d = new SarmaliDuzen(6, 6, false, w);
    d->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    for (QWidget *o : ogeler) {
        o->setParent(w);
        d->addWidget(o);
    }
    return w;
}

// Gives nothing when no user is signed in, and then the assignee test in fatOnayWebdeGorunur
// cannot succeed.
std::optional<qint64> oturumKullanicisi(Kapsayici &oturum) {
    const auto &u = oturum.al<AuthNotifier>().state().user;
    return u ? std::optional<qint64>(u->id) : std::nullopt;
}

// The counterpart is the sender of an incoming invoice and the recipient of any other. The name in
// the party block comes first, and the invoice's own karsiTaraf fills in when that is empty.
QString cariKarsiAd(const FatDetay &d) {
    const FatKisi &k = d.yon == u"gelen" ? d.gonderen : d.alici;
    return k.ad.isEmpty() ? d.karsiTaraf : k.ad;
}

// Chooses the party as cariKarsiAd does, but falls back separately: the name may come from the
// party block while the number comes from karsiVkn.
QString cariKarsiVkn(const FatDetay &d) {
    const FatKisi &k = d.yon == u"gelen" ? d.gonderen : d.alici;
    return k.vkn.isEmpty() ? d.karsiVkn : k.vkn;
}

} // namespace

bool fatOnayWebdeGorunur(const FatYetki &yetki, const std::optional<FatAd> &atanan,
                         std::optional<qint64> kullaniciId) {
    // Either right is enough, whoever the flow is assigned to.
    if (yetki.onayla || yetki.yonetici)
        return true;
    // Both ids must be known, so an unassigned flow and a missing user do not count as a match. A
    // flow assigned to 12 shows the button to user 12 and not to user 13.
    return atanan && kullaniciId && atanan->id == *kullaniciId;
}

// Made to follow a sentence directly, hence the leading blanks. Either part can be absent, and
// with neither the result is empty and the sentence ends as it was.
QString fatGibSureEki(const FatGibYanit &y) {
    QString m;
    if (!y.sonTarih.isEmpty())
        m += QStringLiteral(" — son tarih ") + crTarih(y.sonTarih);
    if (y.kalanGun)
        m += QStringLiteral(" (") + fatKalanGunMetni(y.kalanGun) + u')';
    return m;
}

// A path is used only if it begins with "/". An empty one or a full address is replaced by the
// invoice's own page in the web panel.
QString fatWebYoluVeya(const QString &yol, qint64 id) {
    return yol.startsWith(u'/') ? yol : fatWebDetayYolu(id);
}

QString fatKdvEtiketi(double oran) {
    // 20 is shown without decimals and 18.5 with two. The small tolerance keeps a rate such as
    // 19.9999999999, which is off by floating point error alone, among the whole ones.
    const bool kesirli = std::abs(oran - std::round(oran)) > 1e-9;
    return QStringLiteral("KDV %") + crSayi(oran, kesirli ? 2 : 0);
}

// ---- FatUstSerit ----

FatUstSerit::FatUstSerit(Ayar a, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("ust-serit"));
    // A reference into the by-value parameter, gone when the constructor returns. Handlers below
    // therefore copy what they need from it.
    const FatDetay &d = a.detay;
    const bool gelen = d.yon == u"gelen";
    auto *dizi = dpxDikeyDuzen(this, 10);

    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(12);
    auto *geri = new DpxDugme(
        {.simge = Ikon{0xf060}, .eylem = a.geri, .ipucu = QStringLiteral("Geri (Esc)"), .ic = {10, 8, 10, 8}},
        this);
    geri->setObjectName(QStringLiteral("geri"));
    baslik->addWidget(geri, 0, Qt::AlignVCenter);
    baslik->addWidget(
        new IkonEtiketi(gelen ? Ikon{0xf56f} : Ikon{0xf56e}, 22, QColor(gelen ? mavi600 : yesil600), this), 0,
        Qt::AlignVCenter);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    // An invoice without a number is titled by its id, as in "Fatura #7".
    QLabel *no = yazi(d.faturaNo.isEmpty() ? QStringLiteral("Fatura #") + QString::number(d.id) : d.faturaNo,
                      20, QFont::Bold, gri900, this);
    no->setObjectName(QStringLiteral("fatura-no"));
    no->setWordWrap(false);
    no->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont nf = no->font();
    // An invalid invoice has its number struck through, in addition to the badge below.
    nf.setStrikeOut(d.gecersiz);
    no->setFont(nf);
    metinler->addWidget(no);
    auto *alt =
        new DpxKisalanEtiket((gelen ? QStringLiteral("Gelen") : QStringLiteral("Giden")) +
                                 QStringLiteral(" fatura · ") + crTarih(d.tarih) + QStringLiteral(" · ") +
                                 (d.karsiTaraf.isEmpty() ? QStringLiteral("—") : d.karsiTaraf),
                             this);
    alt->setFont(dpxYazi(12.5));
    alt->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri500)));
    alt->setObjectName(QStringLiteral("alt-satir"));
    metinler->addWidget(alt);
    baslik->addLayout(metinler, 1);
    // No code here stops the spinner: the redraw that follows the read makes a strip without it.
    if (a.yukleniyor) {
        auto *donen = new DpxDonenSimge(14, mavi600, this);
        donen->setObjectName(QStringLiteral("tazeleniyor"));
        baslik->addWidget(donen, 0, Qt::AlignVCenter);
    }
    dizi->addLayout(baslik);

    // The order of these steps is the order of the badges. The status badge has no condition, so
    // the row has at least one entry.
    QList<FatRozet::Veri> rozet;
    if (!d.tip.isEmpty())
        rozet << FatRozet::ton(fatTipEtiketi(d.tip), QStringLiteral("info"));
    if (!d.senaryo.isEmpty())
        rozet << FatRozet::ton(fatSenaryoEtiketi(d.senaryo), QStringLiteral("muted"));
    rozet << FatRozet::durum(d.durum);
    if (!d.teknik.kaynak.isEmpty())
        rozet << FatRozet::ton(fatKaynakEtiketi(d.teknik.kaynak), QStringLiteral("muted"));
    // An invalid invoice that came without a reason is marked as "iptal".
    if (d.gecersiz)
        rozet << FatRozet::gecersiz(d.gecersizNeden.value_or(QStringLiteral("iptal")));
    if (!d.otomatikPazaryeri.isEmpty())
        rozet << FatRozet::otomatik(QStringLiteral("Otomatik · ") + d.otomatikPazaryeri);
    QList<QWidget *> rozetler;
    for (const FatRozet::Veri &v : rozet) {
        // The texts are kept beside the widgets so that rozetler() can answer without searching
        // them.
        rozetler_ << v.metin;
        rozetler << new FatRozet(v);
    }
    dizi->addWidget(sarmali(this, rozetler));

    QList<QWidget *> eylemler;
    // Puts each button in two lists: dugmeler_ for finding it by label later and eylemler for
    // laying it out. The buttons have no parent until sarmali adopts them, and they appear in the
    // order of these calls.
    const auto dugme = [&](DpxDugme::Ayar ayar, const QString &ad) {
        auto *b = new DpxDugme(std::move(ayar));
        b->setObjectName(ad);
        dugmeler_ << b;
        eylemler << b;
        return b;
    };
    // Makes a click handler for one format and one action. It holds its own copies, as it outlives
    // the constructor, and does nothing if no callback was given.
    const auto belge = [f = a.belge](QString format, QString eylem) {
        return [f, format, eylem] {
            if (f)
                f(format, eylem);
        };
    };
    if (d.yeniBicim && d.belgeler.pdf) {
        // The label is fixed at construction, which is why the screen rebuilds the strip when the
        // panel is opened or closed.
        dugme(
            {.etiket = a.pdfGorunur ? QStringLiteral("PDF panelini kapat") : QStringLiteral("PDF görüntüle"),
             .simge = Ikon{0xf1c1},
             .eylem = a.panel},
            QStringLiteral("panel"));
        dugme({.etiket = QStringLiteral("Harici aç"),
               .simge = Ikon{0xf35d},
               .eylem = belge(QStringLiteral("pdf"), QStringLiteral("ac"))},
              QStringLiteral("harici"));
        dugme({.etiket = QStringLiteral("Yazdır"),
               .simge = Ikon{0xf02f},
               .eylem = belge(QStringLiteral("pdf"), QStringLiteral("yazdir")),
               .ipucu = QStringLiteral("Yazdır (Ctrl+P)")},
              QStringLiteral("yazdir"));
    }
    if (d.yeniBicim && !d.belgeler.bicimler().isEmpty()) {
        // Pairs a menu label with the format sent back: "pdf" becomes "PDF" and "ubl" becomes "UBL
        // (XML)".
        for (const QString &f : d.belgeler.bicimler())
            indirmeler_.append({f == u"ubl" ? QStringLiteral("UBL (XML)") : f.toUpper(), f});
        DpxDugme *indir = dugme(
            {.etiket = QStringLiteral("İndir"), .simge = Ikon{0xf019}, .ipucu = QStringLiteral("İndir")},
            QStringLiteral("indir"));
        QPointer<DpxDugme> ip = indir;
        const auto secenekler = indirmeler_;
        const auto f = a.belge;
        // Set after creation because the handler needs the button itself, both as the menu's
        // parent and for its position.
        indir->setEylem([ip, secenekler, f] {
            if (!ip)
                return;
            auto *menu = new QMenu(ip);
            // A new menu is made for each press and deletes itself on closing, so they do not pile
            // up on the button.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            for (const auto &[etiket, format] : secenekler)
                dpxMenuOgesiEkle(menu, {.etiket = etiket, .simge = Ikon{0xf019}, .veri = format});
            // The chosen format travels in the action's data, not its label, so labels can change
            // freely. With the menu as context the connection ends when the menu does.
            QObject::connect(menu, &QMenu::triggered, menu, [f](QAction *eylem) {
                if (f)
                    f(eylem->data().toString(), QStringLiteral("kaydet"));
            });
            // popup returns at once, unlike exec, so no nested event loop runs while a refresh may
            // replace this strip. The menu opens at the button's lower left corner.
            menu->popup(ip->mapToGlobal(QPoint(0, ip->height())));
        });
    }
    if (d.yeniBicim && d.belgeler.xml)
        dugme({.etiket = QStringLiteral("XML"),
               .simge = Ikon{0xf1c9},
               .eylem = belge(QStringLiteral("xml"), QStringLiteral("kaydet"))},
              QStringLiteral("xml"));
    if (d.yeniBicim)
        dugme({.etiket = QStringLiteral("CSV"),
               .simge = Ikon{0xf6dd},
               .eylem = belge(QStringLiteral("csv"), QStringLiteral("kaydet"))},
              QStringLiteral("csv"));
    // Shown for an outgoing invoice when the server sent a cancellation block and the user holds
    // the right; missing any of the three leaves the button out.
    if (!gelen && d.iptal && a.yetki.iptal) {
        const FatIptalBilgisi &ip = *d.iptal;
        const QString kalan = fatKalanGunMetni(ip.kalanGun);
        QString etiket = QStringLiteral("İptal Et — web'de");
        DpxDugme::Ayar ayar{.simge = Ikon{0xf05e}};
        // When cancelling is possible, the remaining days go into the label and the click opens
        // the web path. Otherwise the button is given no action, and its tooltip carries the
        // reason followed by the days, if known.
        if (ip.uygun) {
            if (ip.kalanGun)
                etiket += QStringLiteral(" (") + kalan + u')';
            ayar.ipucu = QStringLiteral("İptal masaüstünde sonraki fazda; web panelinde açılır.");
            const QString yol = fatWebYoluVeya(ip.webYolu, d.id);
            ayar.eylem = [yol] {
                fatWebdeAc(yol);
            };
        } else {
            ayar.ipucu = ip.neden.isEmpty() ? QStringLiteral("İptal için uygun değil") : ip.neden;
            if (ip.kalanGun)
                ayar.ipucu += QStringLiteral(" · ") + kalan;
        }
        ayar.etiket = etiket;
        dugme(std::move(ayar), QStringLiteral("iptal"));
    }
    const QString web = fatWebDetayYolu(d.id);
    // Has no condition, so it is offered even for an invoice in the older form, where most other
    // buttons are missing.
    dugme({.etiket = QStringLiteral("Web panelinde aç"),
           .simge = Ikon{0xf35d},
           .eylem =
               [web] {
                   fatWebdeAc(web);
               }},
          QStringLiteral("web"));
    dizi->addWidget(sarmali(this, eylemler));
}

QStringList FatUstSerit::rozetler() const {
    return rozetler_;
}

QStringList FatUstSerit::eylemler() const {
    return fatDugmeEtiketleri(dugmeler_);
}

DpxDugme *FatUstSerit::eylem(const QString &etiket) const {
    return fatDugmeBul(dugmeler_, etiket);
}

QList<std::pair<QString, QString>> FatUstSerit::indirmeler() const {
    return indirmeler_;
}

// ---- FatOnayKarti ----

FatOnayKarti::FatOnayKarti(Kapsayici &oturum, const FatDetay &d, const FatYetki &yetki, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("onay-karti"));
    // The screen creates the card only when the block exists; without one, the empty value here
    // would still give a card with no flow, notes or history.
    const FatOnayBlogu onay = d.onay.value_or(FatOnayBlogu{});
    const std::optional<FatAkis> &akis = onay.akis;
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8, {16, 12, 16, 14});
    if (akis) {
        QList<QWidget *> rozet;
        // An active flow is tested first and gets the warning tone. Of the finished ones
        // "APPROVED" is good, and every other state takes the error tone.
        const QString ton = akis->aktif()                ? QStringLiteral("warn")
                            : akis->durum == u"APPROVED" ? QStringLiteral("ok")
                                                         : QStringLiteral("err");
        rozet << new FatRozet(FatRozet::ton(akis->etiket, ton));
        if (akis->sanal)
            rozet << new FatRozet(
                FatRozet::ton(QStringLiteral("İş akışı henüz başlatılmadı"), QStringLiteral("muted")));
        dizi->addWidget(sarmali(govde, rozet));
        if (akis->atanan)
            dizi->addWidget(new FatKv(QStringLiteral("Atanan"), akis->atanan->ad, nullptr, false, govde));
        if (!akis->redNedeni.isEmpty())
            dizi->addWidget(new FatKv(QStringLiteral("Red nedeni"), akis->redNedeni, nullptr, false, govde));
    }
    // Records the text in notlar_ as well as showing it, so both stay in the same order. The
    // trailing underscore is needed because "not" is a reserved word in C++.
    const auto not_ = [&](const QString &metin, const QString &ton) {
        notlar_ << metin;
        dizi->addWidget(new FatNot(metin, ton, govde));
    };
    const FatGibYanit &gib = onay.gibYanit;
    // The official answer is separate from the internal approval, so this note does not depend on
    // akis. Once the time is up the note turns to the error tone and gives the date; before that
    // fatGibSureEki adds the date and the days left.
    if (gib.gerekli) {
        if (gib.suresiDoldu)
            not_(QStringLiteral("Ticari fatura: GİB'e resmî KABUL/RED yanıtı süresi doldu") +
                     (gib.sonTarih.isEmpty() ? QString()
                                             : QStringLiteral(" (") + crTarih(gib.sonTarih) + u')') +
                     u'.',
                 QStringLiteral("hata"));
        else
            not_(QStringLiteral(
                     "Ticari fatura: iç onaydan ayrı olarak GİB'e resmî KABUL/RED yanıtı gerekiyor") +
                     fatGibSureEki(gib) + u'.',
                 QStringLiteral("uyari"));
    }
    // When the server explains why no action is possible, its sentence appears here and the
    // general one below is left out.
    if (!onay.eylemNeden.isEmpty())
        not_(onay.eylemNeden, QStringLiteral("bilgi"));
    if (!onay.gecmis.isEmpty()) {
        dizi->addWidget(yazi(QStringLiteral("Zaman çizelgesi"), 12.5, QFont::DemiBold, gri700, govde));
        for (const FatGecmisSatiri &g : onay.gecmis) {
            QStringList ilk;
            if (!g.eylem.isEmpty())
                ilk << g.eylem;
            // One known state is enough for the arrow. An entry with an action and both states
            // reads "action · before → after", and one with neither state shows the action alone.
            if (!g.onceki.isEmpty() || !g.sonraki.isEmpty())
                ilk << fatAkisEtiketi(g.onceki) + QStringLiteral(" → ") + fatAkisEtiketi(g.sonraki);
            // The time comes first on the second line, followed by the person and the quoted note
            // where they exist.
            QStringList ikinci{crTarihSaat(g.zaman)};
            if (!g.aktorAd.isEmpty())
                ikinci << g.aktorAd;
            if (!g.notu.isEmpty())
                ikinci << QStringLiteral("“") + g.notu + QStringLiteral("”");
            const QString birinci = ilk.join(QStringLiteral(" · "));
            const QString alt = ikinci.join(QStringLiteral(" · "));
            // Each entry is kept as its two displayed lines joined by a line break.
            cizelge_ << birinci + u'\n' + alt;
            auto *satir = new QHBoxLayout;
            satir->setSpacing(10);
            satir->addWidget(new IkonEtiketi(Ikon{0xf111}, 7, QColor(mavi500), govde), 0, Qt::AlignTop);
            auto *metin = new QVBoxLayout;
            metin->setSpacing(1);
            metin->addWidget(yazi(birinci, 12.8, QFont::Medium, gri800, govde));
            metin->addWidget(yazi(alt, 11.5, QFont::Normal, gri500, govde));
            satir->addLayout(metin, 1);
            dizi->addLayout(satir);
        }
    }
    if (onay.eylemNeden.isEmpty())
        dizi->addWidget(
            yazi(QStringLiteral("Onay/red GİB'e resmî yanıt gönderebildiği için masaüstünde sonraki fazda; "
                                "şimdilik web panelinde yapılır."),
                 12, QFont::Normal, gri500, govde));
    // A finished flow gets no button, whatever the user's rights. For an active one the rights or
    // the assignment decide.
    if (akis && akis->aktif() && fatOnayWebdeGorunur(yetki, akis->atanan, oturumKullanicisi(oturum))) {
        // Copied into the click handler, since d and onay do not outlast the constructor.
        const QString yol = fatWebYoluVeya(onay.eylemWebYolu, d.id);
        web_ = new DpxDugme({.etiket = QStringLiteral("Onayla / Reddet — web'de"),
                             .simge = Ikon{0xf35d},
                             .birincil = true,
                             .eylem =
                                 [yol] {
                                     fatWebdeAc(yol);
                                 }},
                            govde);
        web_->setObjectName(QStringLiteral("onay-web"));
        dizi->addWidget(web_, 0, Qt::AlignLeft);
    }
    auto *baslik = new DpxKartBasligi(Ikon{0xf46c}, QColor(amber600), QStringLiteral("Tarvix onayı"),
                                      akis ? akis->etiket : QString());
    auto *dis = dpxDikeyDuzen(this);
    dis->addWidget(new DpxKart(baslik, govde));
}

// ---- FatCariKarti ----

FatCariKarti::FatCariKarti(Kapsayici &oturum, const FatDetay &d, const FatYetki &yetki, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("cari-karti"));
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8, {16, 12, 16, 14});
    // Two separate consents are needed: the server's for this invoice's account and the user's own
    // right to edit. If either is missing, the card shows the state without the linking buttons.
    const bool yonetir = d.cari.yonetebilir && yetki.duzenle;
    // The click handlers keep this address, so the container must outlive the card.
    Kapsayici *k = &oturum;
    QPointer<FatCariKarti> ben(this);
    const qint64 id = d.id;
    const QString no = d.faturaNo;
    if (!d.cari.bagli) {
        const std::optional<FatAd> &eslesen = d.cari.eslesen;
        const QString karsiVkn = cariKarsiVkn(d);
        // One result steers three things: the wording of the notice, the label of the link button
        // and whether that button is the primary one. A suggestion that fails the test is still
        // named, with the remark that its number differs.
        const bool ayniVkn = fatOneriSecilir(eslesen, karsiVkn);
        if (eslesen)
            dizi->addWidget(new FatNot(ayniVkn ? QStringLiteral("VKN'si eşleşen cari bulundu: ") +
                                                     eslesen->ad + QStringLiteral(" (henüz bağlı değil).")
                                               : QStringLiteral("Ünvanı benzeyen cari var: ") + eslesen->ad +
                                                     QStringLiteral(" (VKN'si faturadakinden farklı)."),
                                       QStringLiteral("bilgi"), govde));
        else
            dizi->addWidget(yazi(QStringLiteral("Bu fatura bir cariye bağlı değil."), 12.5, QFont::Normal,
                                 gri500, govde));
        if (yonetir) {
            auto *satir = new QHBoxLayout;
            satir->setSpacing(8);
            auto *bagla = new DpxDugme(
                {.etiket = ayniVkn ? QStringLiteral("Bu cariye bağla") : QStringLiteral("Cari bağla"),
                 .simge = Ikon{0xf0c1},
                 .birincil = ayniVkn,
                 .eylem =
                     [ben, k, id, no, eslesen, karsiVkn] {
                         // The suggestion and the counterpart's number go along to the dialog,
                         // which opens only if the card still exists.
                         if (ben)
                             fatCariBaglaPenceresi(ben, *k, id, no, eslesen, karsiVkn);
                     }},
                govde);
            // The counterpart's name and number are copied here to be handed to the dialog that
            // adds a new account.
            const QString unvan = cariKarsiAd(d), vkn = cariKarsiVkn(d);
            auto *ekle = new DpxDugme({.etiket = QStringLiteral("Cari ekle-bağla"),
                                       .simge = Ikon{0xf234},
                                       .eylem =
                                           [ben, k, id, no, unvan, vkn] {
                                               if (ben)
                                                   fatCariEkleBaglaPenceresi(ben, *k, id, no, 0, unvan, vkn);
                                           }},
                                      govde);
            for (DpxDugme *b : {bagla, ekle}) {
                dugmeler_ << b;
                satir->addWidget(b);
            }
            satir->addStretch(1);
            dizi->addLayout(satir);
        }
    } else {
        const FatCariBagli &c = *d.cari.bagli;
        auto *satir = new QHBoxLayout;
        satir->setSpacing(12);
        auto *metin = new QVBoxLayout;
        metin->setSpacing(2);
        // An account without a name is shown by its id, as in "Cari #12".
        QLabel *ad = yazi(c.ad.isEmpty() ? QStringLiteral("Cari #") + QString::number(c.id) : c.ad, 14,
                          QFont::Bold, gri900, govde);
        ad->setObjectName(QStringLiteral("cari-ad"));
        metin->addWidget(ad);
        QStringList alt;
        // The server sends the type's code ("her_ikisi"); the account module's label shows it.
        if (!c.tip.isEmpty())
            alt << cariTipEtiketi(c.tip);
        alt << QStringLiteral("bu faturaya bağlı");
        metin->addWidget(yazi(alt.join(QStringLiteral(" · ")), 12, QFont::Normal, gri500, govde));
        satir->addLayout(metin, 1);
        // The link itself is still shown to a user who may not see the account; only the way to
        // its page is replaced by a sentence.
        if (c.erisim) {
            const QString yol = QStringLiteral("/musteriler/detay?id=") + QString::number(c.id);
            auto *detay = new DpxDugme({.etiket = QStringLiteral("Cari detayı"),
                                        .simge = Ikon{0xf2bb},
                                        .eylem =
                                            [k, yol] {
                                                tklBaglantiAc(*k, yol);
                                            }},
                                       govde);
            dugmeler_ << detay;
            satir->addWidget(detay, 0, Qt::AlignVCenter);
        } else {
            satir->addWidget(
                yazi(QStringLiteral("Bu cariyi görüntüleme yetkiniz yok."), 12, QFont::Normal, gri500, govde),
                0, Qt::AlignVCenter);
        }
        dizi->addLayout(satir);
    }
    auto *dis = dpxDikeyDuzen(this);
    dis->addWidget(
        new DpxKart(new DpxKartBasligi(Ikon{0xf2bb}, QColor(camgobegi700), QStringLiteral("Cari")), govde));
}

QStringList FatCariKarti::eylemler() const {
    return fatDugmeEtiketleri(dugmeler_);
}

DpxDugme *FatCariKarti::eylem(const QString &etiket) const {
    return fatDugmeBul(dugmeler_, etiket);
}

// ---- FatTarafTutar ----

QList<std::pair<QString, QString>> FatTarafTutar::tutarSatirlari(const FatTutarlar &t) {
    const QString para = t.paraBirimi;
    QList<std::pair<QString, QString>> l;
    // Zero is treated as no discount, so the row does not appear for it.
    if (t.iskontoToplam && *t.iskontoToplam != 0)
        l.append({QStringLiteral("İskonto"), crPara(*t.iskontoToplam, para)});
    l.append({QStringLiteral("Matrah"), crPara(t.matrah, para)});
    // For rates of 10 and 20 this gives "KDV %10" and "KDV %20", each with its tax and base,
    // followed by "KDV toplam". The figures are shown as received; nothing is added up here.
    for (const FatKdvSatiri &k : t.kdvDokumu)
        l.append({fatKdvEtiketi(k.oran),
                  crPara(k.kdv, para) + QStringLiteral("  (matrah ") + crPara(k.matrah, para) + u')'});
    l.append(
        {t.kdvDokumu.isEmpty() ? QStringLiteral("KDV") : QStringLiteral("KDV toplam"), crPara(t.kdv, para)});
    l.append({QStringLiteral("Toplam"), crPara(t.toplam, para)});
    l.append({QStringLiteral("Ödenecek"), crPara(t.odenecek, para)});
    return l;
}

FatTarafTutar::FatTarafTutar(const FatDetay &d, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("taraf-tutar"));
    izgara_ = new QGridLayout(this);
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setSpacing(12);
    // Both parties get the same card, and an empty name is shown as a dash so the heading keeps
    // its height.
    const auto kisi = [this](const QString &baslik, const FatKisi &k) {
        auto *govde = new QWidget;
        auto *dizi = dpxDikeyDuzen(govde, 6, {16, 12, 16, 14});
        QLabel *ad = yazi(k.ad.isEmpty() ? QStringLiteral("—") : k.ad, 14, QFont::Bold, gri900, govde);
        ad->setTextInteractionFlags(Qt::TextSelectableByMouse);
        dizi->addWidget(ad);
        dizi->addWidget(new FatKv(QStringLiteral("VKN / TCKN"), k.vkn, nullptr, false, govde));
        dizi->addStretch(1);
        return new DpxKart(new DpxKartBasligi(Ikon{0xf1ad}, QColor(mavi600), baslik), govde, {}, this);
    };
    kartlar_ << kisi(QStringLiteral("Gönderen"), d.gonderen) << kisi(QStringLiteral("Alıcı"), d.alici);
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 6, {16, 12, 16, 14});
    for (const auto &[etiket, deger] : tutarSatirlari(d.tutarlar)) {
        // The row to be paid is recognised by its label, the same text that tutarSatirlari writes.
        // Change both together, or the dividing line and the emphasis disappear.
        if (etiket == u"Ödenecek") {
            auto *cizgi = new QWidget(govde);
            cizgi->setFixedHeight(1);
            cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::kartKenari)));
            dizi->addWidget(cizgi);
        }
        dizi->addWidget(new FatKv(etiket, deger, nullptr, etiket == u"Ödenecek", govde));
    }
    // The currency gets a line of its own unless it is "TRY".
    if (d.tutarlar.paraBirimi != u"TRY")
        dizi->addWidget(
            yazi(QStringLiteral("Para birimi: ") + d.tutarlar.paraBirimi, 12, QFont::Normal, gri500, govde));
    dizi->addStretch(1);
    kartlar_ << new DpxKart(new DpxKartBasligi(Ikon{0xf3d1}, QColor(yesil600), QStringLiteral("Tutarlar")),
                            govde, {}, this);
    // Starts side by side, whatever the width; the first resize event then picks the arrangement
    // that fits.
    yanYana_ = false;
    yerlestir(true);
}

void FatTarafTutar::yerlestir(bool yanYana) {
    // Resize events come in quick succession, so nothing is done while the arrangement stays the
    // same. The count lets the first call through, when the grid is still empty.
    if (yanYana == yanYana_ && izgara_->count() == kartlar_.size())
        return;
    yanYana_ = yanYana;
    // removeWidget takes a card out of its old cell without deleting it; its parent stays the
    // same, so it can be added again at once.
    for (QWidget *k : std::as_const(kartlar_))
        izgara_->removeWidget(k);
    for (int i = 0; i < kartlar_.size(); ++i) {
        if (yanYana)
            izgara_->addWidget(kartlar_[i], 0, i);
        else
            izgara_->addWidget(kartlar_[i], i, 0);
    }
    for (int i = 0; i < 3; ++i) {
        // Stacked, all the width belongs to column 0. Columns 1 and 2 must go back to 0, because a
        // stretch left from the other arrangement would keep space for them even when empty.
        izgara_->setColumnStretch(i, yanYana ? 1 : (i == 0 ? 1 : 0));
        izgara_->setRowStretch(i, 0);
    }
}

void FatTarafTutar::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The block's own width decides, not the window's, so opening the PDF panel can be enough to
    // stack the cards.
    yerlestir(width() >= kYanYana);
}

} // namespace tarvix
