#include "app/ekranlar/takvim/ayarlar/ayar_bolumu_parcalari.h"

#include "app/bildirim/bildirim_merkezi.h"
#include "app/core/tema.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

void tkAyarNotuBicimle(QLabel *etiket) {
    etiket->setWordWrap(true);
    etiket->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 9px 12px; }")
            .arg(Tema::stilRengi(Tema::Palet::amber50), Tema::stilRengi(Tema::Palet::amber700)));
}

QPushButton *tkOrnekSirasiEkle(QVBoxLayout *dizi, QWidget *sahibi, const QString &etiket,
                               const QString &nesneAdi, const QString &not_) {
    auto *sira = dpxYatayDuzen(nullptr, 12, {0, 4, 0, 0});
    auto *dugme = new QPushButton(etiket, sahibi);
    dugme->setObjectName(nesneAdi);
    sira->addWidget(dugme);
    // Wrapped, so a narrow page (a side panel open) does not cut the section.
    auto *aciklama = new QLabel(not_, sahibi);
    aciklama->setWordWrap(true);
    sira->addWidget(aciklama, 1);
    dizi->addLayout(sira);
    return dugme;
}

QCoro::Task<> tkOrnekBildirimGoster(QPointer<QWidget> sayfa, BildirimMerkezi *merkez, ZelpaBildirim kart,
                                    QString baslik) {
    const bool gosterildi = co_await merkez->goster(std::move(kart));
    if (sayfa && !gosterildi)
        dpxBildirim(sayfa->window(), baslik,
                    {.alt = QStringLiteral("Bildirim penceresi açılamadı."), .hata = true});
}

} // namespace tarvix
