#pragma once
// The layout the information and copyright windows share: the logo, the notice, a link with
// its picture, and Chiudi, one under the other and centred.
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace NoticeLayout {

inline void build(QWidget *window, QLabel *logo, QLabel *notice, QLabel *picture, QLabel *link,
                  QPushButton *chiudi, int textMargin)
{
    chiudi->setFixedSize(120, 36);
    auto *v = new QVBoxLayout(window);
    v->setContentsMargins(26, 24, 26, 20);
    v->addWidget(logo, 0, Qt::AlignHCenter);
    v->addSpacing(20);
    auto *text = new QHBoxLayout;
    text->setContentsMargins(textMargin, 0, textMargin, 0);
    text->addWidget(notice);
    v->addLayout(text, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(picture);
    row->addWidget(link);
    row->addStretch(1);
    v->addLayout(row);
    v->addSpacing(30);
    v->addWidget(chiudi, 0, Qt::AlignHCenter);
}

} // namespace NoticeLayout
