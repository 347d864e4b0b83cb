#include "app/ekranlar/personel/pozisyonlar_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/personel/personel_islem.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kWebYolu = QStringLiteral("/personel/pozisyonlar");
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
    : PersonelIskelet(oturum, QStringLiteral("pozisyonlar"), {}, ust), oturum_(oturum),
      _suzgec(std::max<qint64>(departmanId, 0)), liste_(pozisyonListesiProvider(oturum).izle(_suzgec)),
      secenek_(personelSecenekProvider(oturum).izle(0)), bekci_(new FormBekcisi(&oturum, this, this)),
      govde_(new QWidget(this)) {
    setObjectName(QStringLiteral("pozisyonlar"));
    auto *d = new QVBoxLayout(govde_);
    d->setContentsMargins(0, 0, 0, 0);
    ustuneEkle(govde_);
    bekci_->kirliIslevAyarla([this] {
        const bool yeni = (yeniAd_ && !yeniAd_->metin().trimmed().isEmpty()) ||
                          (yeniAciklama_ && !yeniAciklama_->toPlainText().trimmed().isEmpty());
        const bool duzen = duzenlenen_ && (duzenAd_ != duzenIlkAd_ || duzenAciklama_ != duzenIlkAciklama_ ||
                                           duzenDepartman_ != duzenIlkDepartman_);
        return yeni || duzen;
    });
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &PozisyonlarGorunumu::ciz);
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, &PozisyonlarGorunumu::ciz);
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
        orgBosalt(govde_);
        duzen_ = nullptr;
        listeYeri_ = nullptr;
        yeniAd_ = nullptr;
        yeniAciklama_ = nullptr;
        duzenOlustur_.reset();
        Kapsayici *k = &oturum_;
        govde_->layout()->addWidget(personelDurumKarti(
            durum.yukleniyor ? nullptr : durum.hata, personelSahipMi(oturum_), [k] { prTazele(*k); },
            kWebYolu, govde_));
        return;
    }
    const PozisyonListesi &liste = *sonListe_;
    const PersonelIzinleri izin =
        prIzinler(liste.izinler, secenek_.durum().deger, personelOturumIzinleriProvider(oturum_).deger());
    if (!duzen_ || duzenOlustur_ != izin.olustur) {
        orgBosalt(govde_);
        yeniAd_ = nullptr;
        yeniAciklama_ = nullptr;
        listeYeri_ = new QWidget;
        new QVBoxLayout(listeYeri_);
        listeYeri_->layout()->setContentsMargins(0, 0, 0, 0);
        duzen_ = orgIkiSutun(izin.olustur ? ekleKartiKur() : nullptr, listeYeri_, govde_);
        govde_->layout()->addWidget(duzen_);
        duzenOlustur_ = izin.olustur;
    } else if (yeniDepartman_) {
        yeniDepartman_->setOgeler(departmanSecenekleri(kTumSirket));
    }
    if (duzenlenen_ && std::none_of(liste.items.begin(), liste.items.end(),
                                    [this](const Pozisyon &p) { return p.id == *duzenlenen_; }))
        duzenlenen_.reset();
    listeyiCiz(liste, izin);
}

QWidget *PozisyonlarGorunumu::ekleKartiKur() {
    auto *govde = new QWidget;
    auto *d = new QVBoxLayout(govde);
    d->setContentsMargins(16, 12, 16, 16);
    d->setSpacing(10);
    yeniAd_ = new DpxGirdi({.ipucu = QStringLiteral("Örn. Depo Sorumlusu"), .enter = [this] {
                                _ekle();
                            }});
    yeniAd_->alan()->setMaxLength(100);
    yeniAdAlani_ = new DpxAlan(QStringLiteral("Pozisyon Adı"), true, yeniAd_);
    d->addWidget(yeniAdAlani_);
    yeniDepartman_ = new DpxSecici<qint64>(
        yeniDepartmanId_.value_or(0), departmanSecenekleri(kTumSirket),
        [this](const qint64 &id) { yeniDepartmanId_ = id > 0 ? std::optional(id) : std::nullopt; });
    d->addWidget(new DpxAlan(QStringLiteral("Departman"), false, yeniDepartman_));
    yeniAciklama_ = aciklamaAlani({}, QStringLiteral("İsteğe bağlı görev tanımı"), 2, 4);
    d->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, yeniAciklama_));
    ekleDugmesi_ = new DpxDugme(
        {.etiket = QStringLiteral("Pozisyon Ekle"), .simge = kOrgTik, .birincil = true, .eylem = [this] {
             _ekle();
         }});
    ekleDugmesi_->setObjectName(QStringLiteral("pozisyon-ekle"));
    d->addWidget(ekleDugmesi_);
    auto *kart = new DpxKart(
        new DpxKartBasligi(kOrgArti, QColor(Tema::Palet::mavi600), QStringLiteral("Yeni Pozisyon")), govde);
    kart->setObjectName(QStringLiteral("yeni-pozisyon"));
    return kart;
}

void PozisyonlarGorunumu::listeyiCiz(const PozisyonListesi &liste, const PersonelIzinleri &izin) {
    orgBosalt(listeYeri_);
    auto *govde = new QWidget;
    if (liste.items.isEmpty()) {
        auto *d = new QVBoxLayout(govde);
        d->addWidget(new DpxBos(Ikon{}, _suzgec == 0 ? QStringLiteral("Henüz pozisyon yok.")
                                                     : QStringLiteral("Bu departmanda pozisyon yok.")));
    } else {
        auto *g = new QGridLayout(govde);
        g->setContentsMargins(16, 8, 16, 12);
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(8);
        g->setColumnStretch(0, 34);
        g->setColumnStretch(1, 22);
        g->setColumnMinimumWidth(2, 110);
        g->setColumnMinimumWidth(3, 84);
        g->addWidget(orgBaslikHucresi(QStringLiteral("Pozisyon"), govde), 0, 0);
        g->addWidget(orgBaslikHucresi(QStringLiteral("Departman"), govde), 0, 1);
        g->addWidget(orgBaslikHucresi(QStringLiteral("Personel"), govde, true), 0, 2);
        int satir = 1;
        for (const Pozisyon &poz : liste.items) {
            if (duzenlenen_ == poz.id) {
                auto *sol = new QWidget(govde);
                auto *sd = new QVBoxLayout(sol);
                sd->setContentsMargins(0, 0, 0, 0);
                sd->setSpacing(4);
                auto *ad = new DpxGirdi({.metin = duzenAd_,
                                         .degisti = [this](const QString &m) { duzenAd_ = m; },
                                         .enter = [this] { _duzenKaydet(); },
                                         .otomatikOdak = true},
                                        sol);
                ad->alan()->setMaxLength(100);
                ad->setObjectName(QStringLiteral("duzen-ad"));
                sd->addWidget(ad);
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
                g->addWidget(satirDuzenDugmeleri(
                                 duzenKaydediliyor_, [this] { _duzenKaydet(); },
                                 [this] {
                                     duzenlenen_.reset();
                                     ciz();
                                 },
                                 govde),
                             satir, 3, Qt::AlignTop);
            } else {
                auto *ad = orgHucre(poz.ad, govde, true);
                if (!poz.aciklama.isEmpty()) {
                    auto *sol = new QWidget(govde);
                    auto *sd = new QVBoxLayout(sol);
                    sd->setContentsMargins(0, 0, 0, 0);
                    sd->setSpacing(1);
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
                auto *eylem = new QWidget(govde);
                auto *ed = new QHBoxLayout(eylem);
                ed->setContentsMargins(0, 0, 0, 0);
                ed->setSpacing(2);
                ed->addStretch(1);
                if (izin.duzenle)
                    ed->addWidget(prIkonDugme(
                        kOrgKalem, QStringLiteral("Düzenle"), [this, poz] { _duzenle(poz); }, 0, eylem));
                if (izin.sil) {
                    const QString kilit = poz.kilitNedeni();
                    if (kilit.isEmpty())
                        ed->addWidget(prIkonDugme(
                            kOrgCop, QStringLiteral("Sil"), [this, poz] { _sil(poz); },
                            Tema::Palet::kirmizi600, eylem));
                    else
                        ed->addWidget(prIkonDugme(kOrgKilit, kilit, nullptr, 0, eylem));
                }
                g->addWidget(eylem, satir, 3);
            }
            ++satir;
        }
    }
    auto *suzgec = new DpxSecici<qint64>(_suzgec, departmanSecenekleri(QStringLiteral("Tüm departmanlar")),
                                         [this](const qint64 &id) { suzgecAyarla(id); });
    suzgec->setFixedWidth(200);
    suzgec->setObjectName(QStringLiteral("departman-suzgeci"));
    auto *kart =
        new DpxKart(new DpxKartBasligi(kOrgCanta, QColor(Tema::Palet::mavi600), QStringLiteral("Pozisyonlar"),
                                       QStringLiteral("%1 kayıt").arg(liste.items.size()), suzgec),
                    govde);
    kart->setObjectName(QStringLiteral("pozisyon-listesi"));
    govde->setMinimumWidth(720);
    listeYeri_->layout()->addWidget(kart);
}

void PozisyonlarGorunumu::_ekle() {
    if (ekleniyor_ || !yeniAd_)
        return;
    const QString ad = yeniAd_->metin().trimmed();
    if (ad.isEmpty()) {
        yeniAdAlani_->hataAyarla(QStringLiteral("Pozisyon adı zorunludur."));
        return;
    }
    yeniAdAlani_->hataAyarla(std::nullopt);
    ekleGonder(ad, yeniAciklama_->toPlainText().trimmed(), yeniDepartmanId_);
}

QCoro::Task<> PozisyonlarGorunumu::ekleGonder(QString ad, QString aciklama, std::optional<qint64> departman) {
    ekleniyor_ = true;
    // The kit's busy look: the button keeps its size and takes no second press.
    ekleDugmesi_->setMesgul(true);
    ekleDugmesi_->setEnabled(false);
    QPointer<PozisyonlarGorunumu> ben(this);
    QCoro::Task<OrgEklemeSonucu> gorev =
        orgEkle(oturum_, PersonelIstemci::pozisyonYazimi(std::nullopt, ad, aciklama, departman));
    const OrgEklemeSonucu sonuc = co_await std::move(gorev);
    if (!ben)
        co_return;
    ekleniyor_ = false;
    if (ekleDugmesi_) {
        ekleDugmesi_->setMesgul(false);
        ekleDugmesi_->setEnabled(true);
    }
    if (sonuc.tamam) {
        dpxBildirim(this, sonuc.metin);
        // The department stays chosen for the next position of it.
        if (yeniAd_) {
            yeniAd_->setMetin({});
            yeniAciklama_->clear();
        }
        co_return;
    }
    if (yeniAdAlani_)
        yeniAdAlani_->hataAyarla(sonuc.metin);
}

void PozisyonlarGorunumu::_duzenle(const Pozisyon &pozisyon) {
    duzenlenen_ = pozisyon.id;
    duzenAd_ = duzenIlkAd_ = pozisyon.ad;
    duzenAciklama_ = duzenIlkAciklama_ = pozisyon.aciklama;
    duzenDepartman_ = duzenIlkDepartman_ = pozisyon.departmanId;
    duzenKaydediliyor_ = false;
    ciz();
}

void PozisyonlarGorunumu::_duzenKaydet() {
    if (!duzenlenen_ || duzenKaydediliyor_)
        return;
    const QString ad = duzenAd_.trimmed();
    if (ad.isEmpty()) {
        const QString metin = QStringLiteral("Pozisyon adı boş olamaz.");
        dpxHata(this, metin);
        return;
    }
    duzenGonder(*duzenlenen_, ad, duzenAciklama_.trimmed(), duzenDepartman_);
}

QCoro::Task<> PozisyonlarGorunumu::duzenGonder(qint64 id, QString ad, QString aciklama,
                                               std::optional<qint64> departman) {
    duzenKaydediliyor_ = true;
    ciz();
    QPointer<PozisyonlarGorunumu> ben(this);
    QCoro::Task<bool> islem = prYazimla(QPointer<QWidget>(this), oturum_,
                                        PersonelIstemci::pozisyonYazimi(id, ad, aciklama, departman));
    const bool tamam = co_await std::move(islem);
    if (!ben)
        co_return;
    duzenKaydediliyor_ = false;
    if (tamam) {
        if (duzenlenen_ == id)
            duzenlenen_.reset();
    }
    ciz();
}

void PozisyonlarGorunumu::_sil(const Pozisyon &pozisyon) {
    silGonder(pozisyon);
}

QCoro::Task<> PozisyonlarGorunumu::silGonder(Pozisyon pozisyon) {
    QPointer<PozisyonlarGorunumu> ben(this);
    DpxOnayAyari ayar{
        .metin = pozisyon.ad, .maddeler = {QStringLiteral("Bu işlem geri alınamaz.")}, .tehlike = true};
    const QString baslik = QStringLiteral("Pozisyon silinsin mi?");
    const QString onay = QStringLiteral("Evet, sil");
    QCoro::Task<bool> soru = dpxOnay(this, baslik, onay, ayar);
    const bool evet = co_await std::move(soru);
    if (!evet || !ben)
        co_return;
    QCoro::Task<bool> islem =
        prYazimla(QPointer<QWidget>(this), oturum_, PersonelIstemci::pozisyonSilmesi(pozisyon.id));
    co_await std::move(islem);
}

} // namespace tarvix
