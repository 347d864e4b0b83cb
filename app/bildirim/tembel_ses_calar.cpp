#include "app/bildirim/tembel_ses_calar.h"

#include "platform/bos_bellek.h"
#include "platform/konumlama_tablosu.h"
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
        oncekiNesneler_ = yukluNesneler();
        if (const auto olustur = reinterpret_cast<Olustur>(
                yanKutuphaneSembolu(kutuphane_, "tarvix_ses_calar_olustur", &hata))) {
            gercek_.reset(olustur());
            gercek_->sustugunda([this] { sustu(); });
        } else
            qWarning().noquote() << QStringLiteral(
                                        "[bildirim] ses çalıcı yüklenemedi, sesler duyulmayacak: ") +
                                        hata;
    }
    return gercek_ && gercek_->cal(kod, dosya);
}

// Libraries the audio stack loads while it plays (a plug-in, a codec) came after the player too
// and go with it; one another part of the program loaded meanwhile only maps again what it uses.
void TembelSesCalar::sustu() {
    for (const void *nesne : yeniNesneler(oncekiNesneler_))
        saltOkunurSayfalariBirak(nesne);
    // What the effects freed (samples, decoders, streams; their loading thread's arena) lies
    // among what stays, where the heap cannot shrink on its own.
    bosBellegiBirak();
    if (sustu_)
        sustu_();
}

} // namespace tarvix
