#include "app/ekranlar/personel/pozisyonlar_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kTumSirket = QStringLiteral("Tüm şirket");
constexpr int kAciklamaSiniri = 500;

QPlainTextEdit *aciklamaAlani(const QString &metin, const QString &ipucu, int enAzSatir, int enCokSatir,
                              QWidget *ust = nullptr) {
    auto *a = new QPlainTextEdit(metin, ust);
    a->setPlaceholderText(ipucu);
    a->setTabChangesFocus(true);
    const int satir = a->fontMetrics().lineSpacing();
    a->setMinimumHeight(satir * enAzSatir + 14);
    a->setMaximumHeight(satir * enCokSatir + 14);
    // No counter: the text is simply held at its limit.
    QObject::connect(a, &QPlainTextEdit::textChanged, a, [a] {
        const QString t = a->toPlainText();
        if (t.size() > kAciklamaSiniri) {
            a->setPlainText(t.left(kAciklamaSiniri));
            a->moveCursor(QTextCursor::End);
        }
    });
    return a;
}

} // namespace

PozisyonlarGorunumu::PozisyonlarGorunumu(Kapsayici &oturum, qint64 departmanId, QWidget *ust)
    : OrgGorunumu(oturum,
                  {.ad = QStringLiteral("Pozisyon"),
                   .kod = QStringLiteral("pozisyon"),
                   .sekme = QStringLiteral("pozisyonlar"),
                   .adIpucu = QStringLiteral("Örn. Depo Sorumlusu")},
                  ust),
      _suzgec(std::max<qint64>(departmanId, 0)), liste_(pozisyonListesiProvider(oturum).izle(_suzgec)) {
    bekci_->kirliIslevAyarla([this] {
        const bool yeni =
            yeniAdYazili() || (yeniAciklama_ && !yeniAciklama_->toPlainText().trimmed().isEmpty());
        const bool duzen = duzenlenen() && (duzenAdiDegisti() || duzenAciklama_ != duzenIlkAciklama_ ||
                                            duzenDepartman_ != duzenIlkDepartman_);
        return yeni || duzen;
    });
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &PozisyonlarGorunumu::ciz);
    ciz();
}

PozisyonlarGorunumu::~PozisyonlarGorunumu() = default;

QList<DpxSecenek<qint64>> PozisyonlarGorunumu::departmanSecenekleri(const QString &hicbiri) const {
    QList<DpxSecenek<qint64>> s{{0, hicbiri}};
    if (const auto &sec = secenek_.durum().deger)
        for (const IdAdSecenegi &d : sec->departmanlar)
            s.append({d.id, d.ad});
    return s;
}

void PozisyonlarGorunumu::suzgecAyarla(qint64 departmanId) {
    departmanId = std::max<qint64>(departmanId, 0);
    if (departmanId == _suzgec)
        return;
    _suzgec = departmanId;
    // The old rows stay under the progress line until this department's list is in.
    liste_ = pozisyonListesiProvider(oturum_).izle(_suzgec);
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &PozisyonlarGorunumu::ciz);
    ciz();
}

void PozisyonlarGorunumu::ciz() {
    const auto &durum = liste_.durum();
    if (durum.deger)
        sonListe_ = durum.deger;
    yenileniyorAyarla(durum.yukleniyor && sonListe_.has_value());
    if (!sonListe_) {
        durumKartiKoy(durum.yukleniyor ? nullptr : durum.hata);
        return;
    }
    const PozisyonListesi &liste = *sonListe_;
    const PersonelIzinleri izin =
        prIzinler(liste.izinler, secenek_.durum().deger, personelOturumIzinleriProvider(oturum_).deger());
    if (!cerceveKur(izin) && yeniDepartman_)
        yeniDepartman_->setOgeler(departmanSecenekleri(kTumSirket));
    duzenleneniTut(liste.items);
    listeyiCiz(liste, izin);
}

void PozisyonlarGorunumu::ekleAlanlariniKur(QVBoxLayout *d) {
    yeniDepartman_ = new DpxSecici<qint64>(
        yeniDepartmanId_.value_or(0), departmanSecenekleri(kTumSirket),
        [this](const qint64 &id) { yeniDepartmanId_ = id > 0 ? std::optional(id) : std::nullopt; });
    d->addWidget(new DpxAlan(QStringLiteral("Departman"), false, yeniDepartman_));
    yeniAciklama_ = aciklamaAlani({}, QStringLiteral("İsteğe bağlı görev tanımı"), 2, 4);
    d->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, yeniAciklama_));
}

void PozisyonlarGorunumu::ekleAlanlariniBirak() {
    yeniAciklama_ = nullptr;
    yeniDepartman_ = nullptr;
}

PrYazim PozisyonlarGorunumu::yazim(std::optional<qint64> id, const QString &ad) const {
    if (id)
        return PersonelIstemci::pozisyonYazimi(id, ad, duzenAciklama_.trimmed(), duzenDepartman_);
    return PersonelIstemci::pozisyonYazimi(id, ad, yeniAciklama_->toPlainText().trimmed(), yeniDepartmanId_);
}

void PozisyonlarGorunumu::ekleTemizle() {
    // The department stays chosen for the next position of it.
    yeniAciklama_->clear();
}

void PozisyonlarGorunumu::listeyiCiz(const PozisyonListesi &liste, const PersonelIzinleri &izin) {
    auto *govde = new QWidget;
    const QString bos =
        _suzgec == 0 ? QStringLiteral("Henüz pozisyon yok.") : QStringLiteral("Bu departmanda pozisyon yok.");
    if (QGridLayout *g =
            listeTablosu(govde, liste.items.isEmpty(), bos,
                         {{.baslik = QStringLiteral("Pozisyon"), .esneme = 34},
                          {.baslik = QStringLiteral("Departman"), .esneme = 22},
                          {.baslik = QStringLiteral("Personel"), .enAzGenislik = 110, .sag = true},
                          {.enAzGenislik = 84}})) {
        int satir = 1;
        for (const Pozisyon &poz : liste.items) {
            if (duzenlenen() == poz.id) {
                auto *sol = new QWidget(govde);
                auto *sd = dpxDikeyDuzen(sol, 4);
                sd->addWidget(duzenAdGirdisi(sol));
                auto *aciklama = aciklamaAlani(duzenAciklama_, QStringLiteral("Açıklama"), 2, 3, sol);
                connect(aciklama, &QPlainTextEdit::textChanged, this,
                        [this, aciklama] { duzenAciklama_ = aciklama->toPlainText(); });
                sd->addWidget(aciklama);
                g->addWidget(sol, satir, 0);
                g->addWidget(new DpxSecici<qint64>(
                                 duzenDepartman_.value_or(0), departmanSecenekleri(kTumSirket),
                                 [this](const qint64 &id) {
                                     duzenDepartman_ = id > 0 ? std::optional(id) : std::nullopt;
                                 },
                                 govde),
                             satir, 1, Qt::AlignTop);
                g->addWidget(orgHucre(QString::number(poz.personelSayisi), govde, false, true), satir, 2,
                             Qt::AlignTop);
                g->addWidget(duzenDugmeleri(govde), satir, 3, Qt::AlignTop);
            } else {
                auto *ad = orgHucre(poz.ad, govde, true);
                if (!poz.aciklama.isEmpty()) {
                    auto *sol = new QWidget(govde);
                    auto *sd = dpxDikeyDuzen(sol, 1);
                    ad->setParent(sol);
                    sd->addWidget(ad);
                    auto *alt = orgHucre(poz.aciklama, sol);
                    alt->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;")
                                           .arg(Tema::stilRengi(Tema::Palet::gri500)));
                    sd->addWidget(alt);
                    g->addWidget(sol, satir, 0);
                } else {
                    g->addWidget(ad, satir, 0);
                }
                // A position of no department is the whole company's, whatever the server calls that.
                const bool sirketin = !poz.departmanId || poz.departman.isEmpty();
                g->addWidget(orgHucre(sirketin ? kTumSirket : poz.departman, govde), satir, 1);
                g->addWidget(prPersonelSayisi(poz.personelSayisi, poz.pasifPersonelSayisi, govde), satir, 2);
                g->addWidget(satirEylemleri(
                                 izin, poz.kilitNedeni(), [this, poz] { _duzenle(poz); },
                                 [this, poz] { _sil(poz); }, govde),
                             satir, 3);
            }
            ++satir;
        }
    }
    auto *suzgec = new DpxSecici<qint64>(_suzgec, departmanSecenekleri(QStringLiteral("Tüm departmanlar")),
                                         [this](const qint64 &id) { suzgecAyarla(id); });
    suzgec->setFixedWidth(200);
    suzgec->setObjectName(QStringLiteral("departman-suzgeci"));
    listeKartiKoy(govde, kOrgCanta, QStringLiteral("Pozisyonlar"), liste.items.size(), suzgec, 720);
}

void PozisyonlarGorunumu::_duzenle(const Pozisyon &pozisyon) {
    duzenAciklama_ = duzenIlkAciklama_ = pozisyon.aciklama;
    duzenDepartman_ = duzenIlkDepartman_ = pozisyon.departmanId;
    duzenBasla(pozisyon.id, pozisyon.ad);
}

void PozisyonlarGorunumu::_sil(const Pozisyon &pozisyon) {
    silGonder(pozisyon.ad, PersonelIstemci::pozisyonSilmesi(pozisyon.id));
}

} // namespace tarvix
