#include "app/bildirim/tembel_ses_calar.h"

#include "platform/yan_kutuphane.h"

#include <QDebug>

namespace tarvix {

namespace {

using Olustur = SesCalar *(*)();

} // namespace

QString TembelSesCalar::kutuphaneYolu() {
    return yanKutuphaneYolu(reinterpret_cast<const void *>(&TembelSesCalar::kutuphaneYolu),
                            QStringLiteral("ses_calar.so"));
}

bool TembelSesCalar::cal(const QString &kod, const QString &dosya) {
    if (!denendi_) {
        denendi_ = true;
        QString hata;
        if (const auto olustur =
                reinterpret_cast<Olustur>(yanKutuphaneSembolu(kutuphane_, "tarvix_ses_calar_olustur", &hata)))
            gercek_.reset(olustur());
        else
            qWarning().noquote() << QStringLiteral(
                                        "[bildirim] ses çalıcı yüklenemedi, sesler duyulmayacak: ") +
                                        hata;
    }
    return gercek_ && gercek_->cal(kod, dosya);
}

} // namespace tarvix
