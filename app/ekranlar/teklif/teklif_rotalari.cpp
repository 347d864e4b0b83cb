/*
 * Turns a route of the quote module into a maker for its screen, and holds the two small screens
 * that need no file of their own. teklifEkraniUret normalises the path, compares it branch by
 * branch and returns a function that builds the widget later, when it is given the container and a
 * parent. Query values are read while the route is at hand and captured by value in that function.
 * A document route without a usable id leads to TeklifGecersizBelge, while the studio route leads
 * to TeklifStudyoKoprusu with or without one.
 */
#include "app/ekranlar/teklif/teklif_rotalari.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/editor/ekran/teklif_editor_ekrani.h"
#include "app/ekranlar/teklif/ek/gonderim_gecmisi_ekrani.h"
#include "app/ekranlar/teklif/ek/katalog_ekrani.h"
#include "app/ekranlar/teklif/ek/rapor_ekrani.h"
#include "app/ekranlar/teklif/ek/sablon_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesme_ekrani.h"
#include "app/ekranlar/teklif/ek/tanimlar_ekrani.h"
#include "app/ekranlar/teklif/gonder/teklif_gonderim_ekrani.h"
#include "app/ekranlar/teklif/liste/teklif_liste_ekrani.h"
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbazi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The fallback 0 lies below the smallest id the callers accept, so a missing id ends in their "id
// < 1" branch.
qint64 kimlik(const RotaParcalari &r) {
    return sorguSayisi(r.sorgu, QStringLiteral("id"), 0);
}

// Captures nothing, so the editing, sending and contract branches can share it.
EkranKurucu gecersiz() {
    return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
        return new TeklifGecersizBelge(k, ust);
    }};
}

} // namespace

QString teklifRotaYolu(const RotaParcalari &rota) {
    // Static, so the pattern is compiled once. "/teklif/teklifler//" becomes "/teklif/teklifler",
    // and "/teklif/" becomes "/teklif", which still opens the list.
    static const QRegularExpression kSonEgik(QStringLiteral("/+$"));
    // A copy, because remove() edits the string in place and the route is const.
    QString yol = rota.yol;
    return yol.remove(kSonEgik);
}

// The first matching branch wins. The returned lambdas may run after rota is gone, so they must
// hold copies of what they need and never a reference to it.
EkranKurucu teklifEkraniUret(const RotaParcalari &rota) {
    const QString yol = teklifRotaYolu(rota);
    if (yol == u"/teklif" || yol == u"/teklif/teklifler" || yol == u"/teklifler") {
        const TeklifSorgusu sorgu = TeklifSorgusu::rotadan(rota.sorgu);
        return {[sorgu](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifListeEkrani(k, sorgu, ust);
        }};
    }
    if (yol == u"/teklif/yeni") {
        // Unlike a document id, a missing cari_id is no error: 0 is passed on and the new-quote
        // page still opens.
        const qint64 cariId = sorguSayisi(rota.sorgu, QStringLiteral("cari_id"), 0);
        return {[cariId](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifYeniEkrani(k, cariId, ust);
        }};
    }
    // Editing and viewing open the same editor screen, which is given the id but not which of the
    // two paths was used.
    if (yol == u"/teklif/duzenle" || yol == u"/teklif/goster") {
        const qint64 id = kimlik(rota);
        if (id < 1)
            return gecersiz();
        return {[id](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifEditorEkrani(k, id, ust);
        }};
    }
    if (yol == u"/teklif/gonder") {
        const qint64 id = kimlik(rota);
        if (id < 1)
            return gecersiz();
        return {[id](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifGonderimEkrani(k, id, ust);
        }};
    }
    // Has to stand before sozlesmeEkraniUret, which would otherwise be asked first about a
    // contract link without a usable id.
    if (yol == u"/teklif/sozlesme" && kimlik(rota) < 1)
        return gecersiz();
    // An empty maker counts as false here, so a path the contract factory does not take goes on to
    // the comparisons below.
    if (EkranKurucu sozlesme = sozlesmeEkraniUret(yol, rota.sorgu))
        return sozlesme;
    if (yol == u"/teklif/gonderimler")
        return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifGonderimGecmisiEkrani(k, ust);
        }};
    if (yol == u"/teklif/sablonlar")
        return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifSablonEkrani(k, ust);
        }};
    if (yol == u"/teklif/raporlar")
        return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifRaporlarEkrani(k, ust);
        }};
    if (yol == u"/teklif/odeme_plani") {
        // Stays unset when the query has no "tab"; "?tab=" gives a set but empty text. The screen
        // can therefore tell the two apart.
        std::optional<QString> tab;
        if (const auto it = rota.sorgu.constFind(QStringLiteral("tab")); it != rota.sorgu.constEnd())
            tab = *it;
        // TeklifTanimlarEkrani also serves the bank and banner routes below; the section argument
        // picks which part it shows, and those two pass no tab.
        return {[tab](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifTanimlarEkrani(k, TeklifTanimBolumu::tanimlar, tab, ust);
        }};
    }
    if (yol == u"/teklif/banka_bilgileri")
        return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifTanimlarEkrani(k, TeklifTanimBolumu::banka, std::nullopt, ust);
        }};
    if (yol == u"/teklif/katalog") {
        // Unset and empty are kept apart here as for "tab" above.
        std::optional<QString> sekme;
        if (const auto it = rota.sorgu.constFind(QStringLiteral("sekme")); it != rota.sorgu.constEnd())
            sekme = *it;
        return {[sekme](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifKatalogEkrani(k, sekme, ust);
        }};
    }
    if (yol == u"/teklif/firma_banner")
        return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifTanimlarEkrani(k, TeklifTanimBolumu::baslik, std::nullopt, ust);
        }};
    // The id is not checked on this route: the bridge accepts 0, leaves out its editor button and
    // opens the template page instead.
    if (yol == u"/teklif/tasarim") {
        const qint64 id = kimlik(rota);
        return {[id](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new TeklifStudyoKoprusu(k, id, ust);
        }};
    }
    // No branch took the path; the caller has to test the maker before calling it.
    return {};
}

TeklifGecersizBelge::TeklifGecersizBelge(Kapsayici &oturum, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("TeklifGecersizBelge"));
    auto *dizi = new QVBoxLayout(this);
    // This stretch and the equal one at the end keep the message and button in the vertical
    // middle.
    dizi->addStretch(1);
    QLabel *metin = dpxDuzEtiket(QStringLiteral("Geçersiz belge bağlantısı."), this);
    metin->setFont(dpxYazi(14));
    metin->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    metin->setAlignment(Qt::AlignCenter);
    dizi->addWidget(metin);
    dizi->addSpacing(12);
    // The click handler keeps this pointer, so the container must outlive the screen.
    Kapsayici *k = &oturum;
    auto *don = new DpxDugme({.etiket = QStringLiteral("Tekliflere dön"),
                              .birincil = true,
                              .eylem =
                                  [k] {
                                      ekranaGit(*k, QStringLiteral("/teklif/teklifler"));
                                  }},
                             this);
    don->setObjectName(QStringLiteral("teklif-geri-don"));
    dizi->addWidget(don, 0, Qt::AlignHCenter);
    dizi->addStretch(1);
}

// An id of 7 gives "/teklif/tasarim?id=7"; 0 or -3 gives "/teklif/sablonlar", as there is no
// document to design.
QString TeklifStudyoKoprusu::hedef(qint64 id) {
    return id >= 1 ? QStringLiteral("/teklif/tasarim?id=%1").arg(id) : QStringLiteral("/teklif/sablonlar");
}

TeklifStudyoKoprusu::TeklifStudyoKoprusu(Kapsayici &oturum, qint64 id, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("TeklifStudyoKoprusu"));
    // Created without a parent; adding it to this widget's layout at the end gives it one, and
    // with it an owner. The labels and buttons made in between belong to it from the start.
    auto *govde = new QWidget;
    auto *ic = dpxDikeyDuzen(govde, 12, {28, 28, 28, 24});
    ic->addWidget(new IkonEtiketi(Ikon{0xf53f}, 28, QColor::fromRgba(Tema::birincil), govde), 0,
                  Qt::AlignHCenter);
    QLabel *baslik = dpxDuzEtiket(QStringLiteral("Teklif Stüdyosu"), govde);
    baslik->setFont(dpxYazi(17, QFont::Bold));
    baslik->setAlignment(Qt::AlignCenter);
    ic->addWidget(baslik);
    QLabel *metin =
        dpxDuzEtiket(QStringLiteral("Sürükle-bırak tasarım stüdyosu tarayıcıda çalışır. Kaydettiğiniz "
                                    "tasarım masaüstündeki önizlemeye ve PDF'e yansır."),
                     govde);
    metin->setWordWrap(true);
    metin->setAlignment(Qt::AlignCenter);
    metin->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
    // The card's width is fixed: the wrapped text's height is known from it.
    metin->setMinimumHeight(metin->heightForWidth(460 - 56));
    ic->addWidget(metin);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    Kapsayici *k = &oturum;
    // Without a document there is no editor to return to, so only the studio button is shown.
    if (id >= 1) {
        auto *editor = new DpxDugme({.etiket = QStringLiteral("Editöre dön"),
                                     .eylem =
                                         [k, id] {
                                             ekranaGit(*k, QStringLiteral("/teklif/duzenle?id=%1").arg(id));
                                         }},
                                    govde);
        editor->setObjectName(QStringLiteral("teklif-editore-don"));
        dugmeler->addWidget(editor);
    }
    auto *ac = new DpxDugme({.etiket = QStringLiteral("Stüdyoda aç"),
                             .simge = Ikon{0xf35d},
                             .birincil = true,
                             .eylem =
                                 [id] {
                                     siteyiAc(hedef(id));
                                 }},
                            govde);
    ac->setObjectName(QStringLiteral("teklif-studyoda-ac"));
    dugmeler->addWidget(ac);
    dugmeler->addStretch(1);
    ic->addLayout(dugmeler);
    // Drawn as the kit's card by a style sheet: a DpxKart keeps its body's first height, which
    // cuts the wrapped text off.
    govde->setObjectName(QStringLiteral("teklif-studyo-karti"));
    // Lets the style sheet paint the background of a plain QWidget.
    govde->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the border and rounded corners off the labels and buttons inside,
    // which an unqualified rule would reach as well. The first arg() call fills %1 and %2, the
    // second fills %3.
    govde->setStyleSheet(
        QStringLiteral("#teklif-studyo-karti { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200))
            .arg(DpxKart::kKose));
    QWidget *kart = govde;
    // The text height above was computed for 460 - 56 = 404 pixels, the 56 being the left and
    // right margins of 28 each. Change the width or those margins and that sum must follow.
    kart->setFixedWidth(460);
    auto *dizi = new QVBoxLayout(this);
    dizi->addStretch(1);
    dizi->addWidget(kart, 0, Qt::AlignHCenter);
    dizi->addStretch(1);
}

} // namespace tarvix
