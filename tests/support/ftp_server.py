"""The server of ftp_server.h. Arguments: folder, user, password. Prints its process id and port."""

import io
import logging
import os
import signal
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class FailingFile(io.FileIO):
    """Gives its first bytes and then fails, like a transfer that breaks off."""

    def read(self, size=-1):
        if self.tell() > 0:
            raise OSError("worn out")
        return super().read(4)


class TricklingFile(io.FileIO):
    """Gives four bytes a second, like a server at the end of a poor line. The server serves no one
    else meanwhile."""

    def read(self, size=-1):
        time.sleep(0.25)
        return super().read(1)


class Files(AbstractedFS):
    def open(self, filename, mode):
        if filename.endswith(".worn"):
            return FailingFile(filename)
        if filename.endswith(".slow"):
            return TricklingFile(filename)
        return super().open(filename, mode)


folder, user, password = sys.argv[1:]
logging.basicConfig(level=logging.CRITICAL)

FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_user(user, password, folder, perm="elradfmw")
FTPHandler.authorizer.add_anonymous(folder)
FTPHandler.abstracted_fs = Files
FTPHandler.auth_failed_timeout = 0.01
FTPHandler.use_sendfile = False

# A test that crashes cannot stop its server, so the server gives itself two minutes.
signal.alarm(120)

server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(os.getpid(), server.address[1], flush=True)
server.serve_forever()
