/*
 * Shows a centred notice with the signed-in user's name and a sign-out button. The button starts a
 * coroutine that does not depend on the widget's life, so a sign-out goes on even if the screen is
 * closed meanwhile, and a failure is shown only while the screen still exists.
 */
#include "app/ekranlar/kasa/kasa_kabugu.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_hata.h"
#include "app/kabuk/cikis_yap.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The screen is held by QPointer because it may be destroyed while the sign-out is awaited; the
// container is a raw pointer and must outlive the coroutine.
QCoro::Task<> cikisYapVeBildir(QPointer<QWidget> ekran, Kapsayici *kapsayici) {
    QString hata;
    try {
        co_await cikisYap(*kapsayici);
    } catch (const std::exception &e) {
        // co_await is not allowed inside a catch handler, so the text is kept and the dialog shown
        // afterwards. An empty what() shows no dialog.
        hata = QString::fromUtf8(e.what());
    }
    if (!hata.isEmpty() && ekran)
        co_await dpxHata(ekran, QStringLiteral("Çıkış yapılamadı"), hata);
}

} // namespace

KasaKabugu::KasaKabugu(Kapsayici &kapsayici, QWidget *ust) : QWidget(ust), kapsayici_(kapsayici) {
    setObjectName(QStringLiteral("KasaKabugu"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setAlignment(Qt::AlignCenter);
    // Read once: the name does not follow later changes of the user, and without a user the label
    // stays empty.
    const auto &durum = kapsayici.al<AuthNotifier>().state();
    auto *baslik = new QLabel(QStringLiteral("Kasa"), this);
    QFont yazi = baslik->font();
    yazi.setPixelSize(22);
    yazi.setWeight(QFont::Bold);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);
    auto *kullanici = new QLabel(durum.user ? durum.user->name : QString(), this);
    kullanici->setAlignment(Qt::AlignCenter);
    auto *aciklama = new QLabel(QStringLiteral("Kasa satış ekranı bu sürümde henüz masaüstünde yok."), this);
    aciklama->setAlignment(Qt::AlignCenter);
    aciklama->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    auto *cikis = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Çıkış Yap"),
                                             .birincil = true,
                                             .eylem =
                                                 [this] {
                                                     cikisYapTiklandi();
                                                 }},
                               this);
    cikis->setObjectName(QStringLiteral("kasaCikis"));
    yerlesim->addWidget(baslik);
    yerlesim->addWidget(kullanici);
    yerlesim->addSpacing(8);
    yerlesim->addWidget(aciklama);
    yerlesim->addSpacing(16);
    yerlesim->addWidget(cikis, 0, Qt::AlignCenter);
}

void KasaKabugu::cikisYapTiklandi() {
    cikisYapVeBildir(this, &kapsayici_);
}

} // namespace tarvix
